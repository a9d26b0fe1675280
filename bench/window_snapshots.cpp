// Pictures of the main window in its usual states, of the About box and of the exit screen, for
// checking that a change made for speed leaves every pixel as it was: run it before and after,
// then compare the files (the README's performance section shows how). Runs on any Qt platform;
// offscreen needs no display.
//
// Usage: window_snapshots OUT_DIR
//        window_snapshots --compare DIR_A DIR_B   (lists the pictures that differ and where)
#include "platform/services/Services.h"
#include "resources/ProgramIcon.h"
#include "ui/exit/frmNagScreen2.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <cstdio>

namespace {

bool save(QWidget& widget, const QDir& folder, const char* name)
{
    QApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!widget.grab().save(path, "PNG")) {
        std::fprintf(stderr, "window_snapshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The main window draws its promotion text and the exit screen its message at random; the
// pictures choose.
class FixedPick : public platform::RandomSource
{
public:
    void seedFromClock() override {}
    float nextFraction() override { return fraction; }
    float fraction = 0.0F;
};

template <typename T> T* control(const QWidget& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name));
}

// Exit status 0 when every picture of the first folder has an identical twin in the second.
int compare(const QDir& first, const QDir& second)
{
    int differing = 0;
    const QStringList names = first.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QImage a = QImage(first.filePath(name)).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(second.filePath(name)).convertToFormat(QImage::Format_RGB32);
        if (a.size() != b.size()) {
            std::printf("%s: sizes differ\n", qPrintable(name));
            ++differing;
            continue;
        }
        int pixels = 0;
        QRect where;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ++pixels;
                    where |= QRect(x, y, 1, 1);
                }
            }
        }
        if (pixels > 0) {
            std::printf("%s: %d pixels differ within x %d-%d, y %d-%d\n", qPrintable(name), pixels,
                        where.left(), where.right(), where.top(), where.bottom());
            ++differing;
        }
    }
    std::printf("%lld pictures compared, %d differ\n", static_cast<long long>(names.size()),
                differing);
    return names.isEmpty() || differing > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Comparing needs no windows, so no display either.
    if (argc == 4 && qstrcmp(argv[1], "--compare") == 0) {
        return compare(QDir(QString::fromLocal8Bit(argv[2])),
                       QDir(QString::fromLocal8Bit(argv[3])));
    }
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_snapshots OUT_DIR | --compare DIR_A DIR_B\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        return 2;
    }
    // The text cursor is drawn steadily, not blinking, so every picture catches it alike.
    QApplication::setCursorFlashTime(0);
    QApplication::setWindowIcon(resources::programIcon());

    FixedPick pick;
    platform::Services::setRandom(&pick);
    frmMain window;
    window.show();
    bool saved = true;
    // 0.0 draws the co-branding offer, 0.2 the fully branded one.
    window.CoBrand_Randomize();
    saved = save(window, folder, "main-start-cobrand") && saved;
    pick.fraction = 0.2F;
    window.CoBrand_Randomize();
    saved = save(window, folder, "main-start-fullbrand") && saved;

    control<QComboBox>(window, "cboName")->setCurrentIndex(1);
    saved = save(window, folder, "main-nickname") && saved;
    control<QLineEdit>(window, "txtNickName")->setText(QStringLiteral("Quorelian"));
    window.cmdProceed_Click();
    saved = save(window, folder, "main-result-nickname") && saved;
    window.cmdBack_Click();
    control<QLineEdit>(window, "txtNameFirst")->setText(QStringLiteral("Mina"));
    control<QLineEdit>(window, "txtNameLast")->setText(QStringLiteral("Odevaru"));
    saved = save(window, folder, "main-full-name-typed") && saved;
    window.cmdProceed_Click();
    saved = save(window, folder, "main-result-full-name") && saved;

    frmAbout about(&window);
    about.show();
    saved = save(about, folder, "about") && saved;

    // The exit screen's first message.
    pick.fraction = 0.0F;
    frmNagScreen2 exitScreen;
    exitScreen.show();
    saved = save(exitScreen, folder, "exit-screen") && saved;
    platform::Services::setRandom(nullptr);
    return saved ? 0 : 1;
}

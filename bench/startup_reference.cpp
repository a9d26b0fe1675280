// The floor for start-up: a bare Qt Widgets program whose main window has the size of ours, a menu
// bar and one label. bench/startup.sh starts it alternately with the real program.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Startup reference"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &window, &QMainWindow::close);
    auto* label = new QLabel(QStringLiteral("A bare main window for comparison."), &window);
    label->setAlignment(Qt::AlignCenter);
    // The working area of the real window: 5550 by 5820 twips at 96 dots per inch.
    constexpr int Width = 370;
    constexpr int Height = 388;
    label->setFixedSize(Width, Height);
    window.setCentralWidget(label);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return QApplication::exec();
}

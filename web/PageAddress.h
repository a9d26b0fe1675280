#pragma once

#include <QString>
#include <string_view>

namespace web {

// "http://" + host + path: every page the program opens or names is on plain HTTP.
QString pageAddress(std::string_view host, std::string_view path = {});

} // namespace web

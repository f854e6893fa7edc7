// Registration of the built-in control classes, one function per family.
#pragma once

namespace plat::wnd::detail {

void RegisterControlClasses();

}  // namespace plat::wnd::detail

#pragma once
// The readable name of a type for log messages ("FishConfigure").
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

template <class T>
std::string TypeName()
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(T).name();
    std::free(demangled);
    return name;
}

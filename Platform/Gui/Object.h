#pragma once
// Root of the component classes: a virtual destructor and the class name that
// code of the system compares (a window class is recognised by its name).

#include <string>

namespace corvane {

class TObject {
public:
    virtual ~TObject() = default;
    // The class name without namespace, e.g. "TForm".
    virtual std::string ClassName() const;
};

}  // namespace corvane

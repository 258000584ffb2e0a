#pragma once
// The application's windows without a screen: which form is in front, the
// closed forms kept until the test ends, and the text of the last label
// repainted at once.
#include "app/services.h"
#include "form/form.h"

#include <memory>
#include <string>
#include <vector>

namespace vantrel::testing {

struct FakeHost : WindowHost {
    std::vector<std::unique_ptr<Form>> retired;
    Form* front = nullptr;
    std::string repaintedText;
    void show(Form& form) override { front = &form; }
    void retire(std::unique_ptr<Form> form) override
    {
        if (front == form.get())
            front = nullptr;
        retired.push_back(std::move(form));
    }
    Form* frontmost() const override { return front; }
    void repaintNow(Control& control) override
    {
        if (auto* label = dynamic_cast<Label*>(&control))
            repaintedText = label->text();
    }
};

} // namespace vantrel::testing

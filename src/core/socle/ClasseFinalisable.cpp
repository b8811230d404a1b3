#include "core/socle/ClasseFinalisable.h"

namespace {
std::vector<TClasseFinalisable::TFinaliseur> &Classes() {
    static std::vector<TClasseFinalisable::TFinaliseur> l;
    return l;
}
} // namespace

void TClasseFinalisable::EnregistrerFinaliseur(TFinaliseur AFinaliseur) {
    Classes().push_back(AFinaliseur);
}

std::size_t TClasseFinalisable::NombreClassesEnregistrees() { return Classes().size(); }

void TClasseFinalisable::FinaliserClasses() {
    auto &classes = Classes();
    int croissances = 0;
    for (;;) {
        const std::size_t n = classes.size();
        if (n == 0) return;
        const TFinaliseur f = classes[n - 1];
        classes.resize(n - 1);
        try {
            f();
        } catch (...) {}
        if (classes.size() > n - 1 && ++croissances > 100) return;
    }
}

#pragma once

#include "core/objets/Interface.h"

#include <QString>

class TObjetInterfacable;

// A class reference: what the system keeps of a class at run time (its name as the
// system writes it, its parent, and how to make a fresh instance when it can be made
// without arguments). Registered classes declare one with TAV_CLASSE; classes are
// compared by the identity of their TMetaClasse.
class TMetaClasse {
public:
    using TFabrique = TPtr<TObjetInterfacable> (*)();

    TMetaClasse(const char16_t *ANom, const TMetaClasse *AParent, TFabrique AFabrique = nullptr)
        : FNom(ANom), FParent(AParent), FFabrique(AFabrique) {}
    TMetaClasse(const TMetaClasse &) = delete;
    TMetaClasse &operator=(const TMetaClasse &) = delete;

    QString ClassName() const { return QString::fromUtf16(FNom); }
    const TMetaClasse *ClassParent() const { return FParent; }
    bool InheritsFrom(const TMetaClasse *AClasse) const;
    bool EstInstanciable() const { return FFabrique != nullptr; }
    // A new instance (auto-free when the class's default constructor makes it so), or an
    // empty reference when the class cannot be made without arguments.
    TPtr<TObjetInterfacable> CreerInstance() const;

private:
    const char16_t *FNom;
    const TMetaClasse *FParent;
    TFabrique FFabrique;
};

using TClass = const TMetaClasse *;

namespace DetailClasse {
template <class C> TMetaClasse::TFabrique Fabrique();
} // namespace DetailClasse

// Declares the class reference of CLASSE (named NOM), whose parent is PARENT.
#define TAV_CLASSE_NOMMEE(CLASSE, PARENT, NOM)                                                     \
public:                                                                                            \
    static TClass ClassType() {                                                                    \
        static const TMetaClasse c(u"" NOM, PARENT::ClassType(),                                   \
                                   ::DetailClasse::Fabrique<CLASSE>());                            \
        return &c;                                                                                 \
    }                                                                                              \
    TClass ClasseObjet() const override { return ClassType(); }                                    \
                                                                                                   \
private:

#define TAV_CLASSE(CLASSE, PARENT) TAV_CLASSE_NOMMEE(CLASSE, PARENT, #CLASSE)

#pragma once

#include "core/serialisation/InfoType.h"

#include <typeinfo>

// A method pointer: an object and the code that calls one of its methods, 16 bytes. Two
// method pointers are the same when both the code and the object are; the code is one
// function per (class, method), so that a method subscribed twice is recognised.
//
//   TMethode<void(bool)> m = TMethode<void(bool)>::De<&TFiche::SurFermeture>(fiche);
//   m(true);
template <class S> struct TMethode;

template <class... A> struct TMethode<void(A...)> {
    using TCode = void (*)(void *AObjet, A... AArguments);

    TCode Code = nullptr;
    void *Objet = nullptr;

    template <auto AMethode, class C> static TMethode De(C *AObjet) {
        return {&Appeler<C, AMethode>, AObjet};
    }
    // A free function (no object).
    template <auto AFonction> static TMethode DeFonction() {
        return {+[](void *, A... AArguments) { AFonction(AArguments...); }, nullptr};
    }

    void operator()(A... AArguments) const { Code(Objet, AArguments...); }
    explicit operator bool() const { return Code != nullptr; }
    friend bool operator==(const TMethode &X, const TMethode &Y) {
        return X.Code == Y.Code && X.Objet == Y.Objet;
    }

private:
    template <class C, auto AMethode> static void Appeler(void *AObjet, A... AArguments) {
        (static_cast<C *>(AObjet)->*AMethode)(AArguments...);
    }
};

class TPileInvocationsMultiples;

// The description of a method-pointer type: it carries the factory of its multi-cast
// invoker, which only the type's own code can make.
struct TInfoTypeMethode : TInfoType {
    using TFabriqueInvocateur = IInterface *(*)(bool AIgnorerExceptions,
                                                TPileInvocationsMultiples *APile, bool APossedePile);
    // A counted reference to the invoker's IInvocateurMultiple, as IInterface.
    TFabriqueInvocateur CreerInvocateur = nullptr;
};

namespace DetailMethode {
template <class S> IInterface *CreerInvocateur(bool, TPileInvocationsMultiples *, bool);
} // namespace DetailMethode

template <class S> struct TInfoTypeDe<TMethode<S>> {
    static const TInfoType *Info() {
        static const TInfoTypeMethode i = [] {
            TInfoTypeMethode r;
            static_cast<TInfoType &>(r) = DetailInfoType::Simple(
                DetailInfoType::NomTypeCpp(typeid(TMethode<S>)), TypeKind::tkMethod,
                int32_t(sizeof(TMethode<S>)));
            r.CreerInvocateur = &DetailMethode::CreerInvocateur<S>;
            return r;
        }();
        return &i;
    }
};

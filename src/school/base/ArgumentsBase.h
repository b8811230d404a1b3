#pragma once

// The factories' generic part, without any entry's header: the school base's own unit and the
// registrations of the layers above (DESSUS entries) make their objects the same way.

#include "core/objets/ObjetInterfacable.h"
#include "school/types/ParametresSelonPays.h"

#include <memory>
#include <type_traits>

// How the base makes a block, a table or a query object of its lists: with the fields its
// entry names, a pointer given as a reference and ParametresSelonPays as its address. A class
// whose own constructor takes something else specialises this beside the base.
namespace ArgumentsBase {
// An object of the base as its constructors take it: a reference, a pointer, or a counted
// reference for the blocks that follow another one.
template <class T> struct TArgumentBase {
    T *FObjet;
    operator T &() const { return *FObjet; }
    operator T *() const { return FObjet; }
    template <class U>
    requires std::is_base_of_v<U, T>
    operator TPtr<U>() const { return TPtr<U>(FObjet); }
};
template <class T> TArgumentBase<T> Argument(T *AObjet) { return {AObjet}; }
inline TArgumentBase<TypeParametresSelonPays> Argument(TypeParametresSelonPays &AParametres) {
    return {&AParametres};
}
// What the base gives besides its fields: the users-base service, the genre association,
// the list of tables.
template <class T>
requires(!std::is_pointer_v<T>) TArgumentBase<T> Argument(T &AObjet) { return {&AObjet}; }
} // namespace ArgumentsBase

template <class X> struct TFabriqueTable {
    template <class... A> static std::unique_ptr<X> Fabriquer(A &...AArguments) {
        using ArgumentsBase::Argument;
        return std::make_unique<X>(Argument(AArguments)...);
    }
};
template <class P> struct TFabriqueBloc {
    template <class... A> static TPtr<P> Fabriquer(A &...AArguments) {
        using ArgumentsBase::Argument;
        return Creer<P>(Argument(AArguments)...);
    }
};
// Query objects are counted objects, made as blocks are.
template <class R> struct TFabriqueRequetes : TFabriqueBloc<R> {};
// An entry still pending gives nil: a reference taken from it stays empty until it lands.
namespace ArgumentsBase {
template <class T> T *SiReel(T *AObjet) { return AObjet; }
template <class T> T *SiReel(...) { return nullptr; }
} // namespace ArgumentsBase

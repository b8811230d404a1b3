#pragma once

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

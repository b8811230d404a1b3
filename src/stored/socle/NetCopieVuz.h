#pragma once

#include "stored/socle/NetViVur.h"

#include <cstdint>

// The stored form of a table without references whose stored record holds the fields of the
// in-memory one under the same names: D::Copier copies them, in either direction.
template <class T, class TNet, class D> class TNetCopieVuz : public TNetViVurType<T, TNet> {
public:
    using TNetViVurType<T, TNet>::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &, const TNet &ANet, T &AArticle, uint8_t) override {
        D::Copier(ANet, AArticle);
    }
    void ConvertirVersNet(TPtr<IErreur> &, const T &AArticle, TNet &ANet, uint8_t,
                          uint32_t) override {
        D::Copier(AArticle, ANet);
    }
};

// The copier of a table of predefined labels: its identifier, origin and label.
struct TCopieOrigineLibelleVuz {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.OrigineCreation = ADe.OrigineCreation;
        AVers.Libelle = ADe.Libelle;
    }
};

// The copier of a table of names alone: its identifier and name.
struct TCopieNomVuz {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Nom = ADe.Nom;
    }
};

// The copier of a table of labels alone: its identifier and label.
struct TCopieLibelleVuz {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Libelle = ADe.Libelle;
    }
};

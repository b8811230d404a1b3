#include "data/tables/index/EnsembleNumerosArticles.h"

bool TEnsembleNumerosArticles::Add(uint32_t ANumero) {
    if (FNumeros.Contains(ANumero)) return false;
    NoterNumero(ANumero, false);
    FNumeros.Add(ANumero);
    return true;
}

bool TEnsembleNumerosArticles::Remove(uint32_t ANumero) {
    if (!FNumeros.Contains(ANumero)) return false;
    NoterNumero(ANumero, true);
    FNumeros.Remove(ANumero);
    return true;
}

void TEnsembleNumerosArticles::Clear() {
    for (uint32_t n : *this) NoterNumero(n, true);
    FNumeros.Clear();
}

TCardinalDynArray TEnsembleNumerosArticles::Items() const {
    TCardinalDynArray r;
    r.reserve(FNumeros.Count());
    for (uint32_t n : *this) r.append(n);
    return r;
}

void TEnsembleNumerosArticles::SetItems(const TypeEnsembleCardinal &ANumeros) {
    Intersect(ANumeros);
    for (int32_t i = 0; i < ANumeros.Count(); ++i) Add(ANumeros.GetVal(i));
}

void TEnsembleNumerosArticles::Intersect(const TypeEnsembleCardinal &ANumeros) {
    const TypeEnsembleCardinal retires = FNumeros - ANumeros;
    for (int32_t i = 0; i < retires.Count(); ++i) Remove(retires.GetVal(i));
}

void TEnsembleNumerosArticles::Annuler(const TEntreeJournal &AEntree) {
    if (AEntree.Genre)
        FNumeros.Add(AEntree.Numero);
    else
        FNumeros.Remove(AEntree.Numero);
}

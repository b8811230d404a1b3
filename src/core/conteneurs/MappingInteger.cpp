/*
 * Writes and reads back the two integer-keyed mappings, and holds their single explicit
 * instantiations. The public functions forward to one template for writing and one for reading,
 * where overloads on the value type choose between a plain integer and a set. Both directions must
 * keep the same field order, since the stream carries no field names. Reading checks each count
 * and the order of keys and elements as it goes.
 */
#include "core/conteneurs/MappingInteger.h"

#include "core/serialisation/Flux.h"
#include "core/serialisation/Formateur.h"
#include "core/serialisation/InfoType.h"
#include "core/serialisation/LectureBornee.h"

template class TMapping<int32_t, int32_t, TOrdreParDefaut<int32_t>, TOrdreParDefaut<int32_t>>;
template class TMapping<int32_t, TypeEnsembleInteger, TOrdreParDefaut<int32_t>,
                        TOrdreEnsembleInteger>;

namespace {

int64_t TailleInteger(IFormatter *AFormateur) {
    return TailleMinimaleValeur(AFormateur, InfoType<int32_t>());
}

void EcrireValeur(IFormatter *AFormateur, int32_t AValeur) { AFormateur->WriteInteger(AValeur); }
void EcrireValeur(IFormatter *AFormateur, const TypeEnsembleInteger &AValeur) {
    // The count goes first, so an empty set still takes one integer, which the minimum pair size
    // in Lire relies on.
    AFormateur->WriteInteger(AValeur.Count());
    for (int32_t i = 0; i < AValeur.Count(); ++i) AFormateur->WriteInteger(AValeur.GetVal(i));
}

void LireValeur(IFormatter *AFormateur, int32_t &AValeur) { AValeur = AFormateur->ReadInteger(); }
void LireValeur(IFormatter *AFormateur, TypeEnsembleInteger &AValeur) {
    const int32_t n = LireNombreBorne(AFormateur, TailleInteger(AFormateur));
    QList<int32_t> elements(n);
    for (int32_t &e : elements) e = AFormateur->ReadInteger();
    AValeur = TypeEnsembleInteger(std::span<const int32_t>(elements));
    // A stored set is strictly increasing: anything else is a damaged stream.
    if (AValeur.Count() != n) LeverErreurLectureFlux();
    // The count check catches duplicates only. A stored 5, 2 still gives two elements, but the set
    // yields 2 first, which differs from the 5 read.
    for (int32_t i = 0; i < n; ++i)
        if (AValeur.GetVal(i) != elements[i]) LeverErreurLectureFlux();
}

template <class M> void Ecrire(IFormatter *AFormateur, const M &AMapping) {
    AFormateur->WriteBoolean(AMapping.LookupInverse());
    AFormateur->WriteInteger(AMapping.Count());
    for (const auto &p : AMapping) {
        AFormateur->WriteInteger(p.Cle);
        EcrireValeur(AFormateur, p.Valeur);
    }
}

template <class M> void Lire(IFormatter *AFormateur, M &AMapping) {
    // The flag is read first because the map must know whether to keep its inverse index before
    // pairs go in.
    M lu = M::Create(AFormateur->ReadBoolean());
    // Every pair holds a key and at least one integer.
    const int32_t n = LireNombreBorne(AFormateur, 2 * TailleInteger(AFormateur));
    for (int32_t i = 0; i < n; ++i) {
        const int32_t cle = AFormateur->ReadInteger();
        // Keys so far were strictly increasing, so the last one inserted sits at index i - 1. With
        // keys 4, 4 the second is refused here; otherwise SetValue would overwrite the first pair
        // and the map would end up shorter than its count.
        if (i > 0 && cle <= lu.KeyOfIndex(i - 1)) LeverErreurLectureFlux();
        typename M::TPaire paire{cle, {}};
        LireValeur(AFormateur, paire.Valeur);
        lu.SetValue(cle, paire.Valeur);
    }
    // Comes last, so a read error raised above leaves the caller's mapping as it was.
    AMapping = lu;
}

} // namespace

void EcrireMapping(IFormatter *AFormateur, const MappingIntegerInteger &AMapping) {
    Ecrire(AFormateur, AMapping);
}
void LireMapping(IFormatter *AFormateur, MappingIntegerInteger &AMapping) {
    Lire(AFormateur, AMapping);
}
void EcrireMapping(IFormatter *AFormateur, const MappingIntegerEnsembleInteger &AMapping) {
    Ecrire(AFormateur, AMapping);
}
void LireMapping(IFormatter *AFormateur, MappingIntegerEnsembleInteger &AMapping) {
    Lire(AFormateur, AMapping);
}

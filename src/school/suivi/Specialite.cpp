/*
 * Manages specialities, each belonging to one orientation and possibly to an activity sector.
 * Single lookups go through an index or read one field of a row. The methods taking several
 * numbers share one pattern: gather numbers into an array, sort them by value, then have a label
 * index put them in display order. That index belongs to the table whose numbers are being sorted,
 * hence the calls into the sectors and the orientations.
 */
#include "school/suivi/Specialite.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiSpecialite_Base::TXiSpecialite_Base(TXiOrientation &AOrientations,
                                       TXiSecteurDActivite &ASecteurs)
    : TXiClientServeur(u"TXiSpecialite"_s), FOrientations(AOrientations), FSecteurs(ASecteurs) {
    // The same label may exist under two orientations, so uniqueness covers the pair. With the
    // orientation in front, its specialities also come out by label.
    FIndexOrientationLibelle = CreerIndex(true, {u"NumeroOrientation"_s, u"Libelle"_s});
    // Not proposed for the references below, because a label refers to no other table.
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
    FIndexSecteur = CreerIndex(false, {u"NumeroSecteurDActivite"_s});
    Referencements().ProposerIndex(*FIndexOrientationLibelle);
    Referencements().ProposerIndex(*FIndexSecteur);
}

void TXiSpecialite_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroOrientation"_s}, &FOrientations, false);
    // Declared with true, unlike the orientation: a speciality may have no sector, its field then
    // being 0.
    DeclarerReferencement({u"NumeroSecteurDActivite"_s}, &FSecteurs, true);
}

uint32_t TXiSpecialite::NumeroDeOrientationEtLibelle(uint32_t AOrientation,
                                                     const QString &ALibelle) const {
    // Only the two fields of the index are set; the rest keep their empty values and are not
    // compared.
    TypeSpecialite cle{};
    cle.NumeroOrientation = AOrientation;
    cle.Libelle = ALibelle;
    return FIndexOrientationLibelle->NumeroDeCle(&cle);
}

TCardinalDynArray TXiSpecialite::SpecialitesDeOrientation(uint32_t AOrientation) const {
    return NumerosDeChamp(*FIndexOrientationLibelle, &TypeSpecialite::NumeroOrientation,
                          AOrientation, 1);
}

TCardinalDynArray TXiSpecialite::SpecialitesDeSecteurDActivite(uint32_t ASecteur) const {
    return NumerosDeChamp(*FIndexSecteur, &TypeSpecialite::NumeroSecteurDActivite, ASecteur);
}

QString TXiSpecialite::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSpecialite::Libelle);
}

uint32_t TXiSpecialite::GetNumeroOrientation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSpecialite::NumeroOrientation);
}

uint32_t TXiSpecialite::GetNumeroSecteurDActivite(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSpecialite::NumeroSecteurDActivite);
}

TCardinalDynArray
TXiSpecialite::SecteursDesSpecialites(std::span<const uint32_t> ASpecialites) const {
    TCardinalDynArray secteurs;
    // Unknown numbers are skipped. The loop still gathers repeats, and 0 for specialities without
    // a sector, so the distinct result described in the header rests on the sorting call below.
    for (const uint32_t n : ASpecialites)
        if (const TypeSpecialite *r = Get(n)) secteurs.append(r->NumeroSecteurDActivite);
    std::sort(secteurs.begin(), secteurs.end());
    FSecteurs.IndexLibelle().TrierNumeros(secteurs, secteurs, true);
    return secteurs;
}

TCardinalDynArray
TXiSpecialite::OrientationsDesSpecialites(std::span<const uint32_t> ASpecialites) const {
    TCardinalDynArray orientations;
    for (const uint32_t n : ASpecialites)
        if (const TypeSpecialite *r = Get(n)) orientations.append(r->NumeroOrientation);
    std::sort(orientations.begin(), orientations.end());
    // The same array is source and destination, so the gathered numbers are replaced by the
    // ordered ones.
    FOrientations.IndexLibelle().TrierNumeros(orientations, orientations, true);
    return orientations;
}

TCardinalDynArray
TXiSpecialite::SpecialitesDesOrientations(std::span<const uint32_t> AOrientations) const {
    TCardinalDynArray specialites;
    // Each block is by label, but their concatenation is not: Art, Zoology followed by Music must
    // become Art, Music, Zoology. An orientation given twice brings its specialities twice.
    for (const uint32_t o : AOrientations) specialites += SpecialitesDeOrientation(o);
    std::sort(specialites.begin(), specialites.end());
    // Uses the index on the label alone; the one led by the orientation would group the result by
    // orientation.
    FIndexLibelle->TrierNumeros(specialites, specialites, true);
    return specialites;
}

/*
 * Answers which places of the day hold a recess, which recesses are active and which are
 * predefined. Most queries go through the unique index on the place, which also gives the place
 * order. Protection from deletion rests on a separate set of row numbers, not on the origin stored
 * in the row.
 */
#include "school/horaires/Recreation.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_Recreation, RS_RecreMatin, "Récréation du matin")
TAV_RESSOURCE(TableVuz_Recreation, RS_RecreApresMidi, "Récréation de l'après-midi")

QString LibelleRecreationInitiale(TypeOrigineCreationRecre AOrigine) {
    // Indexed by the ordinal of the origin, so the entries must follow the enumeration's order;
    // the null one stands for the user's recesses.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &TableVuz_Recreation_RS_RecreMatin, &TableVuz_Recreation_RS_RecreApresMidi};
    return TexteRessourceDe(libelles, size_t(AOrigine));
}

TXiRecreation_Base::TXiRecreation_Base() : TXiClientServeur(u"TXiRecreation"_s) {
    FIndexPlace = CreerIndex(true, {u"Place"_s});
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

bool TXiRecreation::EstSupprimable(uint32_t ANumero) const {
    // A recess is protected only once AjouterRecreationInitiale has put its number in the set.
    return !FRecreationsInitiales.Contains(ANumero);
}

uint32_t TXiRecreation::NumeroDePlace(uint32_t APlace) const {
    return NumeroDeChamp(*FIndexPlace, &TypeRecreation::Place, APlace);
}

bool TXiRecreation::PlaceSansRecreation(uint32_t APlace, bool AAccepterInitiale) const {
    const uint32_t n = NumeroDePlace(APlace);
    // If predefined recess 7 lies there, the answer is false, or true when AAccepterInitiale is
    // set.
    return n == 0 || (AAccepterInitiale && FRecreationsInitiales.Contains(n));
}

uint32_t TXiRecreation::NumeroDOrigine(TypeOrigineCreationRecre AOrigine) const {
    // The leading :: is needed: without it the name would mean this method, not the free function.
    return ::NumeroDOrigine(*FIndexOrigine, AOrigine);
}

TCardinalDynArray TXiRecreation::PlacesRecreationsActives() const {
    TCardinalDynArray r;
    // The numbers come from the table's own index, so each is taken to have a row and Get is not
    // tested.
    for (const uint32_t n : FIndexPlace->Numeros())
        if (const TypeRecreation *ligne = Get(n); ligne->Active) r.append(ligne->Place);
    return r;
}

uint32_t TXiRecreation::NombreRecreationsActives() const {
    uint32_t r = 0;
    for (const uint32_t n : FIndexPlace->Numeros()) r += Get(n)->Active ? 1 : 0;
    return r;
}

bool TXiRecreation::ExisteRecreationActive() const {
    for (const uint32_t n : FIndexPlace->Numeros())
        if (Get(n)->Active) return true;
    return false;
}

bool TXiRecreation::EstRecreationActive(uint32_t APlace) const {
    // A place without recess gives number 0 and no row, hence the null test below and the answer
    // false.
    const TypeRecreation *ligne = Get(NumeroDePlace(APlace));
    return ligne && ligne->Active;
}

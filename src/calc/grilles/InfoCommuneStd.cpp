/*
 * Works out what a row of the day shows (its role in a teaching sequence and its labels) and
 * converts a band and row to a place number and back. The counts are checked when set and again
 * before dividing, since one can still be 0 until a derived class sets it. GetInfoHoraire decides
 * which label to ask for, and virtual methods, empty here, supply the text. A free function adds a
 * grid's weeks to the place of a position.
 */
#include "calc/grilles/InfoCommuneStd.h"

#include "calc/grilles/InfoGrilleStd.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(InfoCommuneStd, RS_NombreHoraires,
              "Nombre de places par jour incorrect (%d) : il doit valoir au moins 1")
TAV_RESSOURCE(InfoCommuneStd, RS_PlacesParSequence,
              "Nombre de places par séquence incorrect (%d) : il doit valoir au moins 1")

namespace {

[[noreturn]] void Refuser(const TChaineRessource &AMessage, int32_t AValeur) {
    throw EDimensionGrilleIncorrecte(Format(ChargerChaineRessourceTraduite(AMessage), AValeur));
}

} // namespace

void TInfoCommuneSequenceStd::SetNombreHoraires(int32_t ANombre) {
    if (ANombre < 1) Refuser(InfoCommuneStd_RS_NombreHoraires, ANombre);
    SetNbHoraires(ANombre);
}

void TInfoCommuneSequenceStd::SetPlacesParSequence(int32_t ANombre) {
    if (ANombre < 1) Refuser(InfoCommuneStd_RS_PlacesParSequence, ANombre);
    FPlacesParSequence = ANombre;
}

int32_t TInfoCommuneSequenceStd::NombreHorairesVerifie() {
    const int32_t n = GetNbHoraires();
    if (n < 1) Refuser(InfoCommuneStd_RS_NombreHoraires, n);
    return n;
}

QString TInfoCommuneSequenceStd::LibelleHoraire(bool, TypeHoraire) { return {}; }

QString TInfoCommuneSequenceStd::LibelleSequence(int32_t, bool) { return {}; }

void TInfoCommuneSequenceStd::SetLibelleHoraire(bool, TypeHoraire, const QString &) {}

void TInfoCommuneSequenceStd::SetLibelleSequence(int32_t, const QString &) {}

TypeInfoHoraire TInfoCommuneSequenceStd::GetInfoHoraire(TypeHoraire AHoraire,
                                                        TypeHoraire AHoraireMax) {
    const int32_t p = FPlacesParSequence;
    if (p < 1) Refuser(InfoCommuneStd_RS_PlacesParSequence, p);
    const int32_t q = FPlacesParMoitie;
    const int32_t d = FDecalageSequences;
    TypeInfoHoraire r;
    int32_t sequence = 0;
    bool incomplete = false;
    // The end of the day has no row of its own: with AHoraireMax 9, row 10 is stored as the end of
    // row 9, and LabelFin is left unset.
    if (AHoraireMax < AHoraire) {
        r.RoleSequence = cSequenceDebut;
        r.StockageCommeFin = true;
        r.StockageHoraire = AHoraire - 1;
        sequence = (AHoraire - 1) / p;
    } else {
        int32_t decalage = 0;
        // Rows before the offset count from 0, the others from the offset. With p = 4 and d = 10,
        // row 9 is position 1 of sequence 2, and row 10 is position 0 of sequence 0 + 10 / 4 = 2:
        // the sequence cut short and the next one share a number.
        if (AHoraire < d) {
            decalage = AHoraire % p;
            sequence = AHoraire / p;
            incomplete = d - AHoraire < p;
        } else {
            decalage = (AHoraire - d) % p;
            sequence = (AHoraire - d) / p + d / p;
            incomplete = int64_t(AHoraireMax) - AHoraire + 1 < p;
        }
        // The start is tested first because 0 is also a multiple of q; q = 0 must skip the modulo.
        // With p = 4 and q = 2, position 2 is the half, 1 and 3 are neither.
        r.RoleSequence = decalage == 0                   ? cSequenceDebut
                         : (q != 0 && decalage % q == 0) ? cSequenceMoitie
                                                         : cSequenceAutre;
        r.StockageCommeFin = false;
        r.StockageHoraire = AHoraire;
    }
    r.LabelDebut = LibelleHoraire(r.StockageCommeFin, r.StockageHoraire);
    if (!r.StockageCommeFin) r.LabelFin = LibelleHoraire(true, r.StockageHoraire);
    r.MontrerAvecPlage = true;
    r.LabelSequence = LibelleSequence(sequence, incomplete);
    return r;
}

int32_t TInfoCommunePlaceStd::CoderPlace(int32_t ATranche, TypeHoraire AHoraire) {
    return AHoraire + ATranche * NombreHoraires();
}

bool TInfoCommunePlaceStd::DecoderPlace(int32_t APlace, int32_t &ATranche, TypeHoraire &AHoraire) {
    // With 10 rows per band, place 23 gives band 2, row 3. Both outputs are filled even when the
    // result is false.
    const int32_t n = NombreHorairesVerifie();
    ATranche = APlace / n;
    AHoraire = APlace % n;
    return int64_t(APlace) < int64_t(n) * NombreTranches();
}

bool PlaceEtDomaineDePosition(IInfoGrilleDim &AGrille, const TypePosition &APosition,
                              int32_t &APlace, TypeDomaine &ADomaine) {
    // Reset first, so that a false return leaves place 0 and an empty domain.
    APlace = 0;
    ADomaine.Vider();
    const TPtr<IInfoCommunePlaceStd> commune =
        Interroger<IInfoCommunePlaceStd>(AGrille.GetInfoCommune());
    const TPtr<IInfoGrilleDomaine> domaine = Interroger<IInfoGrilleDomaine>(&AGrille);
    if (!commune || !domaine) return false;
    APlace = commune->CoderPlace(APosition.TrancheUnique(), APosition.HoraireDebut);
    ADomaine = domaine->GetDomaineConcerne(APosition);
    return true;
}

/*
 * Links pupils to support arrangements over a period and tells which links apply today. The unique
 * index on pupil and arrangement serves both the exact lookup and the list for one pupil; a second
 * index serves the list for one arrangement. The list queries return row numbers of this table,
 * which the getters and EstEnCours take as input. ProjetsEnCoursDeEleve chains them: it lists the
 * pupil's rows, keeps the current ones and sorts them.
 */
#include "school/suivi/ProjetIndividuelEleve.h"

#include "core/dates/DateHeure.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

TXiProjetIndividuelEleve_Base::TXiProjetIndividuelEleve_Base(TXiEleve &AEleves,
                                                             TXiProjetIndividuel &AProjets)
    : TXiClientServeur(u"TXiProjetIndividuelEleve"_s), FEleves(AEleves), FProjets(AProjets) {
    // Unique, so a pupil gets a given arrangement once, whatever the dates: a new period means
    // changing the existing row.
    FIndexEleveProjet = CreerIndex(true, {u"NumeroEleve"_s, u"NumeroProjetIndividuel"_s});
    FIndexProjet = CreerIndex(false, {u"NumeroProjetIndividuel"_s});
    Referencements().ProposerIndex(*FIndexEleveProjet);
    Referencements().ProposerIndex(*FIndexProjet);
}

void TXiProjetIndividuelEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The false goes with a link that must be filled in: neither number may be 0.
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroProjetIndividuel"_s}, &FProjets, false);
}

uint32_t TXiProjetIndividuelEleve::NumeroDeEleveEtProjet(uint32_t AEleve, uint32_t AProjet) const {
    TypeProjetIndividuelEleve cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroProjetIndividuel = AProjet;
    return FIndexEleveProjet->NumeroDeCle(&cle);
}

// The final 1 compares only the first field of the index, the pupil, so the arrangement is left
// free.
TCardinalDynArray TXiProjetIndividuelEleve::ProjetsDeEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveProjet, &TypeProjetIndividuelEleve::NumeroEleve, AEleve, 1);
}

// Returns link rows, not pupils; GetNumeroEleve gives the pupil of each. The index has a single
// field, so no field count is passed.
TCardinalDynArray TXiProjetIndividuelEleve::ElevesDeProjet(uint32_t AProjet) const {
    return NumerosDeChamp(*FIndexProjet, &TypeProjetIndividuelEleve::NumeroProjetIndividuel,
                          AProjet);
}

uint32_t TXiProjetIndividuelEleve::GetNumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProjetIndividuelEleve::NumeroEleve);
}

uint32_t TXiProjetIndividuelEleve::GetNumeroProjetIndividuel(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProjetIndividuelEleve::NumeroProjetIndividuel);
}

bool TXiProjetIndividuelEleve::EstConsultableEquipePeda(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProjetIndividuelEleve::ConsultableEquipePeda);
}

QString TXiProjetIndividuelEleve::GetCommentaire(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProjetIndividuelEleve::Commentaire);
}

// A missing row gives 0.0, the same value as a row with no start.
TDateTime TXiProjetIndividuelEleve::GetDateDebut(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProjetIndividuelEleve::DateDebut);
}

TDateTime TXiProjetIndividuelEleve::GetDateFin(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProjetIndividuelEleve::DateFin);
}

bool TXiProjetIndividuelEleve::EstEnCours(uint32_t ANumero) const {
    // The time of day is dropped so that whole days are compared. With an end of 100.0, a current
    // time of 100.75 becomes 100.0 and the last day still counts; untruncated, the link would stop
    // at midnight as that day began.
    const TDateTime aujourdhui = std::trunc(Maintenant());
    const TDateTime debut = GetDateDebut(ANumero), fin = GetDateFin(ANumero);
    if (debut != 0.0 && aujourdhui < debut) return false;
    return fin == 0.0 || !(fin < aujourdhui);
}

TCardinalDynArray TXiProjetIndividuelEleve::ProjetsEnCoursDeEleve(uint32_t AEleve) const {
    TCardinalDynArray r;
    for (const uint32_t n : ProjetsDeEleve(AEleve))
        if (EstEnCours(n)) r.append(n);
    // The index yields rows by arrangement, not by row number. Row 9 for arrangement 2 and row 4
    // for arrangement 5 arrive as 9, 4 and leave as 4, 9.
    std::sort(r.begin(), r.end());
    return r;
}

/*
 * Turns a supervision range into a flat list of display lines and answers questions about a line
 * from its position. Construire fills and sorts FLignes; the readers fetch a line through Ligne
 * and turn its rank back into a pupil or class number with the same index that gave the rank.
 * Ranks are stored rather than numbers, so the pupil and class tables must keep their order
 * between Construire and the reading.
 */
#include "calc/permanences/InfosElevesPermanence.h"

#include "calc/permanences/PlagePermanence.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/eleves/RegimeEleve.h"
#include "school/types/ModeNomEtPrenom.h"

#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/structure/RequetesVisuClasse.h"
#include "queries/structure/RequetesVisuRegimes.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <tuple>

TAV_RESSOURCE(VuzPermanence, RS_EleveAucunConcerne, "Aucun élève concerné")
TAV_RESSOURCE(VuzPermanence, RS_Eleve1Concerne, "1 élève concerné")
TAV_RESSOURCE(VuzPermanence, RS_EleveNConcerne, "%d élèves concernés")

void TInfosElevesPermanence::Construire(TPlagePermanence *APlagePermanence,
                                        std::span<const uint32_t> AAutorisationsSelectionnees) {
    // Clearing comes before the tests, so a null range, one of another kind or one without pupils
    // leaves an empty list rather than the former lines.
    FLignes.clear();
    FPlagePermanence = APlagePermanence;
    auto *plage = dynamic_cast<TPlagePermanenceEleveCycle *>(APlagePermanence);
    if (!plage || plage->EffectifTotalConcerne() == 0) return;
    const TypeEnsembleCardinal autorisations(AAutorisationsSelectionnees);
    const auto &eleves = FXiB.XiEleve->IndexNomPrenomDate();
    int32_t position = -1;
    uint32_t e = 0;
    while (plage->GetNextEleve(position, e)) {
        // A pupil absent from the table is treated as having no authorisation, and so passes when
        // 0 is among those selected.
        const uint32_t a =
            FXiB.XiEleve->Existe(e) ? FXiB.XiEleve->GetNumeroAutorisationSortie(e) : 0;
        if (!autorisations.Contains(a)) continue;
        // Adding 1 keeps rank 0 free to mark total lines. The class rank is taken from the range
        // as it is and must be on the scale used for the total lines below, or pupils would sort
        // under another class.
        FLignes.push_back({uint32_t(eleves.RangDeNumero(e) + 1), plage->GetRangClasseEleve(e)});
    }
    // A class gets its total line even if the filter kept none of its pupils; its count is then 0.
    for (uint32_t c : plage->GetClassesConcernees())
        FLignes.push_back({0, uint32_t(FXiB.XiClasse->IndexOrdreNom().RangDeNumero(c) + 1)});
    // Rank 0 sorts first, which puts the total line ahead of its pupils. The (class, pupil) pairs
    // (2,0), (1,5), (2,3), (1,0) become (1,0), (1,5), (2,0), (2,3).
    std::sort(FLignes.begin(), FLignes.end(), [](const auto &A, const auto &B) {
        return std::tie(A.RangClasse, A.RangEleve) < std::tie(B.RangClasse, B.RangEleve);
    });
}

const TypeAffichageElevesPermanence *TInfosElevesPermanence::Ligne(int32_t ARang) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. The pointer is
    // valid until the next Construire.
    return ARang >= 0 && size_t(ARang) < FLignes.size() ? &FLignes[size_t(ARang)] : nullptr;
}

// Answers 0 for a total line as for a position without a line, so the pupil readers below need a
// single test.
uint32_t TInfosElevesPermanence::ElevePourLigne(int32_t ARang) const {
    const TypeAffichageElevesPermanence *l = Ligne(ARang);
    return l && l->RangEleve
               ? FXiB.XiEleve->IndexNomPrenomDate().NumeroDeRang(int32_t(l->RangEleve) - 1)
               : 0;
}

int32_t TInfosElevesPermanence::NombreElevesAffichage() const {
    return int32_t(std::count_if(FLignes.begin(), FLignes.end(),
                                 [](const auto &ALigne) { return ALigne.RangEleve != 0; }));
}

bool TInfosElevesPermanence::EstLigneDeCumul(int32_t ARang) const {
    const TypeAffichageElevesPermanence *l = Ligne(ARang);
    return l && l->RangEleve == 0;
}

QString TInfosElevesPermanence::NomClassePourLigne(int32_t ARang) const {
    if (!EstLigneDeCumul(ARang)) return {};
    const uint32_t c =
        FXiB.XiClasse->IndexOrdreNom().NumeroDeRang(int32_t(Ligne(ARang)->RangClasse) - 1);
    // The display queries give the name when the base has them; otherwise it is read from the
    // table, and an unknown class gives an empty name.
    if (FXiB.RequetesVisuClasse) return FXiB.RequetesVisuClasse->StrNom(c);
    const TypeClasse *classe = FXiB.XiClasse->Get(c);
    return classe ? classe->Nom : QString();
}

QString TInfosElevesPermanence::NomElevePourLigne(int32_t ARang) const {
    const uint32_t e = ElevePourLigne(ARang);
    if (!e) return {};
    if (FXiB.RequetesVisuEleve) return FXiB.RequetesVisuEleve->StrNom(e, MNP_Nom_Prenom);
    const TypeEleve *eleve = FXiB.XiEleve->Get(e);
    return eleve ? eleve->Nom + u' ' + eleve->Prenom : QString();
}

uint32_t TInfosElevesPermanence::NumeroAutorisationPourLigne(int32_t ARang) const {
    const uint32_t e = ElevePourLigne(ARang);
    return e && FXiB.XiEleve->Existe(e) ? FXiB.XiEleve->GetNumeroAutorisationSortie(e) : 0;
}

QString TInfosElevesPermanence::RegimeElevePourLigne(int32_t ARang) const {
    const uint32_t e = ElevePourLigne(ARang);
    if (!e) return {};
    if (FXiB.RequetesVisuRegimes) return FXiB.RequetesVisuRegimes->StrRegimeEleve(e);
    const TypeRegimeEleve *r = FXiB.XiRegimeEleve->Get(FXiB.XiEleve->GetNumeroRegimeEleve(e));
    return r ? r->LibelleLong : QString();
}

int32_t TInfosElevesPermanence::NombreElevesPourLigne(int32_t ARang) const {
    if (!Ligne(ARang)) return 0;
    int32_t n = 0;
    // Counting relies on the sort: the pupils of a class follow its total line without a break.
    // With a total, three pupils and another total, position 0 gives 3 and position 2 gives 1.
    for (size_t i = size_t(ARang) + 1; i < FLignes.size() && FLignes[i].RangEleve != 0; ++i) ++n;
    return n;
}

QString TInfosElevesPermanence::StrNombreElevesPourLigne(int32_t ARang) const {
    const int32_t n = NombreElevesPourLigne(ARang);
    if (n == 0) return ChargerChaineRessourceTraduite(VuzPermanence_RS_EleveAucunConcerne);
    if (n == 1) return ChargerChaineRessourceTraduite(VuzPermanence_RS_Eleve1Concerne);
    return Format(ChargerChaineRessourceTraduite(VuzPermanence_RS_EleveNConcerne), n);
}

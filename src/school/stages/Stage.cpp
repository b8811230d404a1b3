/*
 * Keeps the table of internships: the constructor builds the indexes, DeclarerReferencements ties
 * the number fields to the tables they name, and the queries return lists of internship numbers.
 * The simple queries read an index, either on its whole key or on its first field alone, in which
 * case the next field sets the order of the result. The filtered queries start from such a list,
 * or walk the index or the table themselves, and read each row through Get to test it.
 */
#include "school/stages/Stage.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiStage_Base::TXiStage_Base(TParametresGrille *AGrille, TXiDevise &ADevises, TXiEleve &AEleves,
                             TXiEntreprise &AEntreprises, TXiOffreDeStage &AOffres,
                             TXiSessionDeStage &ASessions,
                             TXiSessionDeStageHistorique &ASessionsHistoriques,
                             TXiSujetDeStage &ASujets)
    : TXiClientServeur(u"TXiStage"_s), FGrille(AGrille), FDevises(ADevises), FEleves(AEleves),
      FEntreprises(AEntreprises), FOffres(AOffres), FSessions(ASessions),
      FSessionsHistoriques(ASessionsHistoriques), FSujets(ASujets) {
    FIndexSessionEleve = CreerIndex(false, {u"NumeroSessionDeStage"_s, u"NumeroEleve"_s});
    FIndexEntrepriseEleve = CreerIndex(false, {u"NumeroEntreprise"_s, u"NumeroEleve"_s});
    FIndexOffre = CreerIndex(false, {u"NumeroOffreDeStage"_s});
    FIndexEleve = CreerIndex(false, {u"NumeroEleve"_s});
    FIndexHistoriqueExtrait =
        CreerIndex(false, {u"NumeroSessionStageHistorique"_s, u"EstExtrait"_s});
    FIndexEntrepriseSessions = CreerIndex(false, {u"NumeroEntreprise"_s, u"NumeroSessionDeStage"_s,
                                                  u"NumeroSessionStageHistorique"_s});
    FIndexEntrepriseHistorique =
        CreerIndex(false, {u"NumeroEntreprise"_s, u"NumeroSessionStageHistorique"_s});
    FIndexExtraitHistorique =
        CreerIndex(false, {u"EstExtrait"_s, u"NumeroSessionStageHistorique"_s});
    FIndexEtatsConvention = CreerIndex(false, {u"EtatsConvention"_s});
    FIndexDocumentsReceptionnes = CreerIndex(false, {u"DocumentsReceptionnes"_s});
    FIndexSessionHistorique =
        CreerIndex(false, {u"NumeroSessionDeStage"_s, u"NumeroSessionStageHistorique"_s});
    FIndexDevise = CreerIndex(false, {u"NumeroDevise"_s});
    FIndexSujet = CreerIndex(false, {u"NumeroSujetDeStage"_s});
    // One index for each of the seven reference fields declared below, each with that field first
    // in its key. The indexes left out start with a field that is already served or that is not a
    // reference.
    for (auto *index : {FIndexSessionEleve, FIndexEntrepriseEleve, FIndexOffre, FIndexEleve,
                        FIndexHistoriqueExtrait, FIndexDevise, FIndexSujet})
        Referencements().ProposerIndex(*index);
}

void TXiStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument is true for the fields that may hold 0, meaning no link, and false for
    // NumeroEleve alone, which is never 0.
    DeclarerReferencement({u"NumeroDevise"_s}, &FDevises, true);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroEntreprise"_s}, &FEntreprises, true);
    DeclarerReferencement({u"NumeroOffreDeStage"_s}, &FOffres, true);
    DeclarerReferencement({u"NumeroSessionDeStage"_s}, &FSessions, true);
    DeclarerReferencement({u"NumeroSessionStageHistorique"_s}, &FSessionsHistoriques, true);
    DeclarerReferencement({u"NumeroSujetDeStage"_s}, &FSujets, true);
}

void TXiStage::ValeursParDefautDe(TypeStage &ARecord) const {
    // Clearing comes first, since it would wipe the three values set after it.
    ViderArticle(&ARecord);
    ARecord.HorairesHebdomadaires.Initialiser(FGrille);
    ARecord.NumeroDevise = FDevises.NumeroEuro();
    ARecord.EstExtrait = true;
}

TCardinalDynArray TXiStage::StagesDeEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleve, &TypeStage::NumeroEleve, AEleve);
}

TCardinalDynArray TXiStage::StagesDeEntreprise(uint32_t AEntreprise) const {
    // The final 1 limits the match to the first field of the key, the company. The second field
    // then orders the result: internships with earlier sessions 7, 0 and 3 come out as 0, 3, 7.
    return NumerosDeChamp(*FIndexEntrepriseHistorique, &TypeStage::NumeroEntreprise, AEntreprise,
                          1);
}

TCardinalDynArray TXiStage::StagesDeOffre(uint32_t AOffre) const {
    return NumerosDeChamp(*FIndexOffre, &TypeStage::NumeroOffreDeStage, AOffre);
}

TCardinalDynArray TXiStage::StagesDeSession(uint32_t ASession) const {
    return NumerosDeChamp(*FIndexSessionHistorique, &TypeStage::NumeroSessionDeStage, ASession, 1);
}

TCardinalDynArray TXiStage::StagesDeSessionHistorique(uint32_t ASessionHistorique) const {
    return NumerosDeChamp(*FIndexHistoriqueExtrait, &TypeStage::NumeroSessionStageHistorique,
                          ASessionHistorique, 1);
}

TCardinalDynArray TXiStage::StagesDeDevise(uint32_t ADevise) const {
    return NumerosDeChamp(*FIndexDevise, &TypeStage::NumeroDevise, ADevise);
}

TCardinalDynArray TXiStage::StagesDeSujet(uint32_t ASujet) const {
    return NumerosDeChamp(*FIndexSujet, &TypeStage::NumeroSujetDeStage, ASujet);
}

TCardinalDynArray TXiStage::StagesDeSessionEtEleve(uint32_t ASession, uint32_t AEleve) const {
    // Both fields of the index key are filled, so the search uses the whole key and needs no field
    // count.
    TypeStage cle{};
    cle.NumeroSessionDeStage = ASession;
    cle.NumeroEleve = AEleve;
    return FIndexSessionEleve->NumerosDeCle(&cle);
}

uint32_t TXiStage::GetNumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeStage::NumeroEleve);
}

uint32_t TXiStage::GetNumeroSessionDeStage(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeStage::NumeroSessionDeStage);
}

bool TXiStage::EstStageHistorique(uint32_t ANumero) const {
    const TypeStage *r = Get(ANumero);
    // An unknown number gives false. A row with this year's session 12 and earlier session 5 is
    // not historical, and neither is a row with no session at all.
    return r && r->NumeroSessionStageHistorique != 0 && r->NumeroSessionDeStage == 0;
}

TCardinalDynArray TXiStage::StagesDeEleveFiltres(uint32_t AEleve, bool AAvecHistoriques) const {
    TCardinalDynArray r;
    // Keeps the order of the pupil index. When historical internships are wanted, the first
    // operand settles the test and the row is not read.
    for (const uint32_t n : StagesDeEleve(AEleve))
        if (AAvecHistoriques || !EstStageHistorique(n)) r.append(n);
    return r;
}

TCardinalDynArray TXiStage::StagesEnCoursDeEleve(uint32_t AEleve, bool AAvecHistoriques) const {
    TCardinalDynArray r;
    // Get is dereferenced without a test, which relies on each number from the index still naming
    // a row.
    for (const uint32_t n : StagesDeEleveFiltres(AEleve, AAvecHistoriques))
        if (Get(n)->DateInterruption == 0.0) r.append(n);
    // The numbers arrive in index order, so the ascending order promised to callers comes from
    // this sort.
    std::sort(r.begin(), r.end());
    return r;
}

TCardinalDynArray TXiStage::StagesAvecSession() const {
    TCardinalDynArray r;
    // Walks the whole table rather than an index, so the cost grows with the number of
    // internships. There is no sort: the result has the order of the table's own iteration.
    for (const uint32_t n : *this)
        if (Get(n)->NumeroSessionDeStage != 0) r.append(n);
    return r;
}

TCardinalDynArray TXiStage::StagesDeEntrepriseAvecOffreEtSession(uint32_t AEntreprise) const {
    TCardinalDynArray r;
    TypeStage cle{};
    cle.NumeroEntreprise = AEntreprise;
    TParcoursIndex parcours;
    // Positions the walk on the company alone, the first of the two key fields; its rows then
    // follow one another by pupil.
    parcours.InitSurCle(*FIndexEntrepriseEleve, &cle, 1);
    while (parcours.Suivant()) {
        const TypeStage *s = Get(parcours.Numero);
        // The index keeps a company's rows together, so the first row of another company ends the
        // walk.
        if (s->NumeroEntreprise != AEntreprise) break;
        // Both links are required: a row with offer 4 and session 0 is left out.
        if (s->NumeroOffreDeStage > 0 && s->NumeroSessionDeStage > 0) r.append(parcours.Numero);
    }
    return r;
}

TCardinalDynArray TXiStage::StagesFiltresDeSession(uint32_t ASession, int32_t AFiltreEntreprise,
                                                   int32_t AFiltreHistorique) const {
    TCardinalDynArray r;
    // 0 stands for no session, so without this exit the search would match the internships that
    // have none this year.
    if (ASession == 0) return r;
    // Applied once to the company and once to the earlier session, and a row must pass both. With
    // filters 1 and 2, a row with company 9 and earlier session 0 is kept, while company 9 with
    // earlier session 3 is dropped.
    const auto garde = [](int32_t AFiltre, bool AAvec) {
        return AFiltre == 1 ? AAvec : AFiltre == 2 ? !AAvec : true;
    };
    for (const uint32_t n : StagesDeSession(ASession)) {
        const TypeStage *s = Get(n);
        if (garde(AFiltreEntreprise, s->NumeroEntreprise != 0) &&
            garde(AFiltreHistorique, s->NumeroSessionStageHistorique != 0))
            r.append(n);
    }
    // StagesDeSession orders by earlier session, so the numbers have to be sorted again here.
    std::sort(r.begin(), r.end());
    return r;
}

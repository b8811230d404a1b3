/*
 * Implements the table of questionnaire runs: the base class builds the indexes and declares the
 * references, and the derived class answers the lookups made through them. A run reaches the
 * homework book through a relation row, so queries by content, work or entry first ask
 * FRelationsCDTElement for relation numbers, then look up the runs of each relation. The reverse
 * path reads the run, then its relation row, and checks the genre before using the element number.
 * In the link fields 0 means no link, and the predicates test for it before following one.
 */
#include "school/cahierdetextes/ExecutionQCM.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiExecutionQCM_Base::TXiExecutionQCM_Base(TXrEverer &ADevoirs, TXiQCM &AQCM,
                                           TXiRelationCahierDeTexteElement &ARelationsCDTElement)
    : TXiClientServeur(u"TXiExecutionQCM"_s), FDevoirs(ADevoirs), FQCM(AQCM),
      FRelationsCDTElement(ARelationsCDTElement) {
    FIndexRelationCDTElement = CreerIndex(false, {u"NumeroRelationCDTElement"_s});
    // The mode is chosen record by record: under a plain unique index, all the runs with
    // NumeroDevoir 0 would collide with one another. The lambda reaches a method that is pure
    // virtual in this class, so it must not run before the derived object is constructed.
    FIndexDevoir =
        CreerIndexAvecMode(AdapterModeIndex<TypeExecutionQCM>([this](const TypeExecutionQCM &A) {
                               return EstIndexeeParDevoir(A);
                           }),
                           {u"NumeroDevoir"_s});
    FIndexDateDebut = CreerIndex(false, {u"DateDebutPublication"_s});
    FIndexQCM = CreerIndex(false, {u"NumeroQCM"_s});
    Referencements().ProposerIndex(*FIndexRelationCDTElement);
    Referencements().ProposerIndex(*FIndexQCM);
}

void TXiExecutionQCM_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument follows the record's rules: true for the two links that may be 0, false
    // for the questionnaire, which is required.
    DeclarerReferencement({u"NumeroDevoir"_s}, &FDevoirs, true);
    DeclarerReferencement({u"NumeroQCM"_s}, &FQCM, false);
    DeclarerReferencement({u"NumeroRelationCDTElement"_s}, &FRelationsCDTElement, true);
}

TypeModeIndexation TXiExecutionQCM::EstIndexeeParDevoir(const TypeExecutionQCM &ARecord) const {
    return ARecord.NumeroDevoir != 0 ? TypeModeIndexation::modeUnique
                                     : TypeModeIndexation::modeNonIndexe;
}

void TXiExecutionQCM::ValeursParDefautDe(TypeExecutionQCM &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.ModeQuestionnaire = MQZ_NoteSans;
    ARecord.ModeCorrection = FBQ_CorrigeALaFin;
    ARecord.DureeMaxQCM = 0;
    ARecord.PublierCorrige = false;
}

TCardinalDynArray TXiExecutionQCM::NumerosDuDevoir(uint32_t ADevoir) const {
    // Runs without an assessment are kept out of FIndexDevoir, so 0 has nothing to find there. For
    // another number the index is unique, and the list holds one run at most.
    if (ADevoir == 0) return {};
    return NumerosDeChamp(*FIndexDevoir, &TypeExecutionQCM::NumeroDevoir, ADevoir);
}

TCardinalDynArray TXiExecutionQCM::NumerosDuQCM(uint32_t AQCM) const {
    return NumerosDeChamp(*FIndexQCM, &TypeExecutionQCM::NumeroQCM, AQCM);
}

TCardinalDynArray TXiExecutionQCM::NumerosDeRelationCDTElement(uint32_t ARelation) const {
    return NumerosDeChamp(*FIndexRelationCDTElement, &TypeExecutionQCM::NumeroRelationCDTElement,
                          ARelation);
}

uint32_t TXiExecutionQCM::ExecutionDuTravail(uint32_t ATravail, uint32_t &ARelation) const {
    // Relations without a run are passed over, so ARelation names the row that really carries one:
    // with relations 4 and 9, where only 9 has a run, numbered 31, the result is 31 and ARelation
    // is 9.
    for (const uint32_t relation :
         FRelationsCDTElement.NumerosDeElement(ATravail, tGECDT_TravailAFaire)) {
        const TCardinalDynArray executions = NumerosDeRelationCDTElement(relation);
        if (!executions.isEmpty()) {
            ARelation = relation;
            return executions.first();
        }
    }
    ARelation = 0;
    return 0;
}

TypeEnsembleCardinal TXiExecutionQCM::ExecutionsDuContenu(uint32_t AContenu) const {
    TypeEnsembleCardinal r;
    for (const uint32_t relation :
         FRelationsCDTElement.NumerosDeElement(AContenu, tGECDT_ContenuDeCours))
        for (const uint32_t execution : NumerosDeRelationCDTElement(relation)) r.Add(execution);
    return r;
}

TypeEnsembleCardinal TXiExecutionQCM::ExecutionsDuCahierDeTexte(uint32_t AEntree) const {
    TypeEnsembleCardinal r;
    // No genre is passed here, unlike in ExecutionsDuContenu, so runs carried by works can be in
    // the result too. ContenusAvecExecutionDuQCM has to filter them out.
    for (const uint32_t relation : FRelationsCDTElement.NumerosDuCahierDeTexte(AEntree))
        for (const uint32_t execution : NumerosDeRelationCDTElement(relation)) r.Add(execution);
    return r;
}

uint32_t TXiExecutionQCM::ContenuDeExecution(uint32_t AExecution) const {
    const TypeExecutionQCM *r = Get(AExecution);
    if (!r || r->NumeroRelationCDTElement == 0) return 0;
    const TypeRelationCahierDeTexteElement *element =
        FRelationsCDTElement.Get(r->NumeroRelationCDTElement);
    // An element number means something only with its genre: content 12 and work 12 are rows of
    // different tables, so a work's number must not be returned as a content.
    return element && element->GenreElementCDT == tGECDT_ContenuDeCours ? element->NumeroElementCDT
                                                                        : 0;
}

bool TXiExecutionQCM::EstAvecDevoir(uint32_t AExecution) const {
    const TypeExecutionQCM *r = Get(AExecution);
    return r && AvecDevoir(*r);
}

bool TXiExecutionQCM::SurElementSansDevoir(const TypeExecutionQCM &ARecord,
                                           TypeGenreElementCDT AGenre) const {
    // The assessment is tested first: a run that has both an assessment and an element gives
    // false, whatever the element's genre.
    if (AvecDevoir(ARecord) || ARecord.NumeroRelationCDTElement == 0) return false;
    const TypeRelationCahierDeTexteElement *element =
        FRelationsCDTElement.Get(ARecord.NumeroRelationCDTElement);
    return element && element->GenreElementCDT == AGenre;
}

bool TXiExecutionQCM::SurContenuSansDevoir(const TypeExecutionQCM &ARecord) const {
    return SurElementSansDevoir(ARecord, tGECDT_ContenuDeCours);
}

bool TXiExecutionQCM::EstSurContenuSansDevoir(uint32_t AExecution) const {
    const TypeExecutionQCM *r = Get(AExecution);
    return r && SurContenuSansDevoir(*r);
}

bool TXiExecutionQCM::SurTravailSansDevoir(const TypeExecutionQCM &ARecord) const {
    return SurElementSansDevoir(ARecord, tGECDT_TravailAFaire);
}

bool TXiExecutionQCM::ContenusAvecExecutionDuQCM(uint32_t AEntree, uint32_t AQCM,
                                                 TypeEnsembleCardinal &AContenus) const {
    // The set is an output only, so what the caller left in it must not count in the final test.
    AContenus.Clear();
    for (const uint32_t execution : ExecutionsDuCahierDeTexte(AEntree)) {
        const TypeExecutionQCM *r = Get(execution);
        // SurContenuSansDevoir has already found a relation row of the content genre, so
        // ContenuDeExecution does not fall back to 0 here. Two matching runs on one content add it
        // once.
        if (r && r->NumeroQCM == AQCM && SurContenuSansDevoir(*r))
            AContenus.Add(ContenuDeExecution(execution));
    }
    return AContenus.Count() > 0;
}

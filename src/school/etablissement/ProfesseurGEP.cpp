/*
 * Keeps the table of imported teachers and answers lookups by individual number, by name and by
 * establishment base. The constructor creates the indexes, and the lookups fill a partial record
 * as a key and search the index whose fields they set. They hand back record numbers, which the
 * accessors then turn into field values or a formatted name.
 */
#include "school/etablissement/ProfesseurGEP.h"

#include "core/socle/ChaineRessource.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/types/FormatageNomPrenomIndividu.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_ProfesseurGEP, RS_Monsieur, "M.")
TAV_RESSOURCE(TableVuz_ProfesseurGEP, RS_Madame, "Mme")
TAV_RESSOURCE(TableVuz_ProfesseurGEP, RS_Mademoiselle, "Mlle")

TXiProfesseurGEP_Base::TXiProfesseurGEP_Base(TXiEtablissementBase &AEtablissementsBase,
                                             TXiFonctionProf &AFonctions, TXiGrade &AGrades)
    : TXiClientServeur(u"TXiProfesseurGEP"_s), FEtablissementsBase(AEtablissementsBase),
      FFonctions(AFonctions), FGrades(AGrades) {
    // Serves the search by name. Namesakes within one establishment base share a key.
    FIndexNomPrenom = CreerIndex(false, {u"NumeroEtablissementBase"_s, u"Nom"_s, u"Prenom"_s});
    // The order of the fields matters: with the base first, one index serves both the search for
    // one individual and the list of a whole base, sorted by kind and then number.
    FIndexIndividu = CreerIndex(
        true, {u"NumeroEtablissementBase"_s, u"TypeRessourceProf"_s, u"NumeroIndividu"_s});
    FIndexFonction = CreerIndex(false, {u"NumeroFonctionProf"_s});
    FIndexGrade = CreerIndex(false, {u"NumeroGrade"_s});
    // Each proposed index begins with the field of one reference declared in
    // DeclarerReferencements: the establishment base, the function and the grade.
    Referencements().ProposerIndex(*FIndexNomPrenom);
    Referencements().ProposerIndex(*FIndexFonction);
    Referencements().ProposerIndex(*FIndexGrade);
}

void TXiProfesseurGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument matches the rule noted on the field: 0 is refused for the establishment
    // base but accepted for the function and the grade.
    DeclarerReferencement({u"NumeroEtablissementBase"_s}, &FEtablissementsBase, false);
    DeclarerReferencement({u"NumeroFonctionProf"_s}, &FFonctions, true);
    DeclarerReferencement({u"NumeroGrade"_s}, &FGrades, true);
}

void TXiProfesseurGEP::ValeursParDefautDe(TypeProfesseurGEP &ARecord) const {
    // Clearing has to come first, since it would wipe the two values set next.
    ViderArticle(&ARecord);
    ARecord.NumeroEtablissementBase = FEtablissementsBase.NumeroEtablissementBasePrincipal();
    ARecord.TypeRessourceProf = RP_Epp;
}

uint32_t TXiProfesseurGEP::NumeroProfesseurGEPDeIndividu(uint32_t AEtablissementBase,
                                                         TypeRessourceProfesseur ATypeRessource,
                                                         const QString &ANumeroIndividu) const {
    // Only the three fields of FIndexIndividu need a value; the rest of the key stays empty and
    // takes no part in the search.
    TypeProfesseurGEP cle{};
    cle.NumeroEtablissementBase = AEtablissementBase;
    cle.TypeRessourceProf = ATypeRessource;
    cle.NumeroIndividu = ANumeroIndividu;
    return FIndexIndividu->NumeroDeCle(&cle);
}

uint32_t TXiProfesseurGEP::NumeroProfesseurGEPDeNomPrenom(uint32_t AEtablissementBase,
                                                          const QString &ANom,
                                                          const QString &APrenom) const {
    TypeProfesseurGEP cle{};
    cle.NumeroEtablissementBase = AEtablissementBase;
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return FIndexNomPrenom->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiProfesseurGEP::ProfesseursGEPDeEtablissementBase(uint32_t AEtablissementBase) const {
    // The final 1 limits the comparison to the first field of the index, so records of any kind
    // and number match.
    return NumerosDeChamp(*FIndexIndividu, &TypeProfesseurGEP::NumeroEtablissementBase,
                          AEtablissementBase, 1);
}

TCardinalDynArray TXiProfesseurGEP::ProfesseursGEPDeEtablissementBaseEtTypes(
    uint32_t AEtablissementBase, const TypeRessourcesProfesseur &ATypes) const {
    TCardinalDynArray r;
    // Filtering keeps the order of the index. Get is used without a null test because the numbers
    // come straight from the index.
    for (const uint32_t n : ProfesseursGEPDeEtablissementBase(AEtablissementBase))
        if (ATypes.Contient(Get(n)->TypeRessourceProf)) r.append(n);
    return r;
}

uint32_t TXiProfesseurGEP::GetNumeroEtablissementBase(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfesseurGEP::NumeroEtablissementBase);
}

TypeRessourceProfesseur TXiProfesseurGEP::GetTypeRessourceProf(uint32_t ANumero) const {
    // An unknown number gives RP_Epp, the same kind a new record gets, so the result doesn't tell
    // whether the teacher exists.
    return ChampOu(Get(ANumero), &TypeProfesseurGEP::TypeRessourceProf, RP_Epp);
}

QString TXiProfesseurGEP::GetNom(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfesseurGEP::Nom);
}

QString TXiProfesseurGEP::GetPrenom(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfesseurGEP::Prenom);
}

QString TXiProfesseurGEP::GetNumeroIndividu(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfesseurGEP::NumeroIndividu);
}

QString TXiProfesseurGEP::TexteCivilite(uint32_t ASexe) {
    // Indexed by the civility code; the null keeps code 0 without a text.
    static constexpr const TChaineRessource *civilites[] = {
        nullptr, &TableVuz_ProfesseurGEP_RS_Monsieur, &TableVuz_ProfesseurGEP_RS_Madame,
        &TableVuz_ProfesseurGEP_RS_Mademoiselle};
    return TexteRessourceDe(civilites, ASexe);
}

QString TXiProfesseurGEP::NomPrenomProfesseurGEP(uint32_t ANumero,
                                                 TypeModeNomEtPrenom AMode) const {
    const TypeProfesseurGEP *r = Get(ANumero);
    if (!r) return QString();
    // The civility text is passed whatever the mode, and is empty when the code has none.
    return NomPrenomSelonMode(r->Nom, {r->Prenom}, TexteCivilite(r->Sexe), AMode);
}

#include "school/etablissement/MaquetteReleve.h"

#include "core/socle/ChaineRessource.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_MaquetteReleve, RS_TitreParDefaut, "Relevé du <<Période>>")
TAV_RESSOURCE(TableVuz_MaquetteReleve, RS_TitreDevoirBareme, "/<<Barème>>")
TAV_RESSOURCE(TableVuz_MaquetteReleve, RS_EnTete, "ORLEK")
TAV_RESSOURCE(TableVuz_MaquetteReleve, RS_SignataireChefEtablissement, "Le chef d'établissement")
TAV_RESSOURCE(TableVuz_MaquetteReleve, RS_SignataireChefEtablissementAdjoint,
              "Le chef d'établissement-adjoint")
TAV_RESSOURCE(TableVuz_MaquetteReleve, Rs_SignataireCPE, "Le conseiller principal d'éducation")
TAV_RESSOURCE(TableVuz_MaquetteReleve, RS_Standard, "Standard")

TXiMaquetteReleve_Base::TXiMaquetteReleve_Base(TXiEntete &AEntetes, TXiSignature &ASignatures)
    : TXiClientServeur(u"TXiMaquetteReleve"_s), FEntetes(AEntetes), FSignatures(ASignatures) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    FClesEnteteEtSignatures.CreerIndex(*this);
}

void TXiMaquetteReleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    FClesEnteteEtSignatures.DeclarerReferencements(*this, FEntetes, FSignatures);
}

bool TXiMaquetteReleve::EstModifiable(uint32_t ANumero) const {
    const TypeMaquetteReleve *r = Get(ANumero);
    return r && r->OrigineCreation == OCMR_Utilisateur;
}

bool TXiMaquetteReleve::EstSupprimable(uint32_t ANumero) const { return EstModifiable(ANumero); }

void TXiMaquetteReleve::ValeursParDefautDe(TypeMaquetteReleve &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCMR_Utilisateur;
    ARecord.TitreReleve = ChargerChaineRessourceTraduite(TableVuz_MaquetteReleve_RS_TitreParDefaut);
    ARecord.TitreDevoirBareme =
        ChargerChaineRessourceTraduite(TableVuz_MaquetteReleve_RS_TitreDevoirBareme);
    ARecord.AfficherEnteteEtablissement = true;
    ARecord.NomEntete = ChargerChaineRessourceTraduite(TableVuz_MaquetteReleve_RS_EnTete);
    ARecord.AfficherNaissance = true;
    ARecord.AfficherEffectif = true;
    ARecord.AfficherAbsence = true;
    ARecord.AfficherRetard = true;
    ARecord.AfficherCommentaire = true;
    ARecord.AfficherCoefficients = true;
    ARecord.OrientationPortrait = true;
    ARecord.AfficherDestinataire = AD_AfficherAdresse;
    ARecord.NomSignataire =
        ChargerChaineRessourceTraduite(TableVuz_MaquetteReleve_RS_SignataireChefEtablissement);
    ARecord.NomCoSignataire = ChargerChaineRessourceTraduite(
        TableVuz_MaquetteReleve_RS_SignataireChefEtablissementAdjoint);
    ARecord.NomSignataire3 =
        ChargerChaineRessourceTraduite(TableVuz_MaquetteReleve_Rs_SignataireCPE);
    for (TypeEsthetiqueReleve &bloc : ARecord.EsthetiqueReleve)
        bloc = {false, CouleurFondParDefaut};
    ARecord.NumeroEntete = FEntetes.NumeroEnteteParDefaut();
}

QString TXiMaquetteReleve::LibelleMaquetteStandard() {
    return ChargerChaineRessourceTraduite(TableVuz_MaquetteReleve_RS_Standard);
}

#include "school/familles/MaitreDeStage.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiMaitreDeStage_Base::TXiMaitreDeStage_Base(TXiAuthentifiant &AAuthentifiants,
                                             TXiCivilite &ACivilites, TXiCoordonnees &ACoordonnees,
                                             TXiEntreprise &AEntreprises,
                                             TXiFonctionEntreprise &AFonctions)
    : TXiClientServeur(u"TXiMaitreDeStage"_s), FAuthentifiants(AAuthentifiants),
      FCivilites(ACivilites), FCoordonnees(ACoordonnees), FEntreprises(AEntreprises),
      FFonctions(AFonctions) {
    FIndexEntrepriseNomPrenoms = CreerIndex(true, {u"NumeroEntreprise"_s, u"Nom"_s, u"Prenoms"_s});
    FIndexNomPrenoms = CreerIndex(false, {u"Nom"_s, u"Prenoms"_s});
    FIndexEntrepriseNomPrenomsSansCasse =
        CreerIndex(false, {u"NumeroEntreprise"_s, u"Nom^"_s, u"Prenoms^"_s});
    FIndexEntrepriseMaitreDeStage =
        CreerIndex(false, {u"NumeroEntreprise"_s, u"EstMaitreDeStage"_s});
    FIndexAuthentifiant = CreerIndex(false, {u"NumeroAuthentifiant"_s});
    FIndexAuthentifiantCAS = CreerIndex(false, {u"NumeroAuthentifiantCAS"_s});
    FIndexAuthentifiantENT = CreerIndex(false, {u"NumeroAuthentifiantENT"_s});
    FIndexCivilite = CreerIndex(false, {u"NumeroCivilite"_s});
    FIndexCoordonnees = CreerIndex(false, {u"NumeroCoordonnees"_s});
    FIndexFonctionEntreprise = CreerIndex(false, {u"NumeroFonctionEntreprise"_s});
    for (auto *index :
         {FIndexAuthentifiant, FIndexAuthentifiantCAS, FIndexAuthentifiantENT, FIndexCivilite,
          FIndexCoordonnees, FIndexFonctionEntreprise, FIndexEntrepriseMaitreDeStage})
        Referencements().ProposerIndex(*index);
}

void TXiMaitreDeStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroAuthentifiant"_s}, &FAuthentifiants, false);
    DeclarerReferencement({u"NumeroAuthentifiantCAS"_s}, &FAuthentifiants, true);
    DeclarerReferencement({u"NumeroAuthentifiantENT"_s}, &FAuthentifiants, false);
    DeclarerReferencement({u"NumeroCivilite"_s}, &FCivilites, true);
    DeclarerReferencement({u"NumeroCoordonnees"_s}, &FCoordonnees, true);
    DeclarerReferencement({u"NumeroEntreprise"_s}, &FEntreprises, false);
    DeclarerReferencement({u"NumeroFonctionEntreprise"_s}, &FFonctions, true);
}

void TXiMaitreDeStage::ValeursParDefautDe(TypeMaitreDeStage &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.DestinataireBulletin = true;
    ARecord.DestinataireLettre = true;
    ARecord.EstExtrait = true;
}

namespace {
TypeMaitreDeStage CleEntrepriseNomPrenoms(uint32_t AEntreprise, const QString &ANom,
                                          const QString &APrenoms) {
    TypeMaitreDeStage cle{};
    cle.NumeroEntreprise = AEntreprise;
    cle.Nom = ANom;
    cle.Prenoms = APrenoms;
    return cle;
}
} // namespace

uint32_t TXiMaitreDeStage::NumeroDeEntrepriseNomPrenoms(uint32_t AEntreprise, const QString &ANom,
                                                        const QString &APrenoms) const {
    const TypeMaitreDeStage cle = CleEntrepriseNomPrenoms(AEntreprise, ANom, APrenoms);
    return FIndexEntrepriseNomPrenoms->NumeroDeCle(&cle);
}

uint32_t TXiMaitreDeStage::NumeroDeEntrepriseNomPrenomsSansCasse(uint32_t AEntreprise,
                                                                 const QString &ANom,
                                                                 const QString &APrenoms,
                                                                 bool ASansCasseNiAccents) const {
    if (!ASansCasseNiAccents) return NumeroDeEntrepriseNomPrenoms(AEntreprise, ANom, APrenoms);
    const TypeMaitreDeStage cle = CleEntrepriseNomPrenoms(AEntreprise, ANom, APrenoms);
    const TCardinalDynArray numeros = FIndexEntrepriseNomPrenomsSansCasse->NumerosDeCle(&cle);
    return numeros.empty() ? 0 : numeros[0];
}

TCardinalDynArray TXiMaitreDeStage::MaitresDeStageDeEntreprise(uint32_t AEntreprise) const {
    return NumerosDeChamp(*FIndexEntrepriseMaitreDeStage, &TypeMaitreDeStage::NumeroEntreprise,
                          AEntreprise, 1);
}

TCardinalDynArray TXiMaitreDeStage::MaitresDeStageDeAuthentifiant(uint32_t AAuthentifiant) const {
    return NumerosDeChamp(*FIndexAuthentifiant, &TypeMaitreDeStage::NumeroAuthentifiant,
                          AAuthentifiant);
}

TCardinalDynArray
TXiMaitreDeStage::MaitresDeStageDeAuthentifiantCAS(uint32_t AAuthentifiant) const {
    return NumerosDeChamp(*FIndexAuthentifiantCAS, &TypeMaitreDeStage::NumeroAuthentifiantCAS,
                          AAuthentifiant);
}

TCardinalDynArray
TXiMaitreDeStage::MaitresDeStageDeAuthentifiantENT(uint32_t AAuthentifiant) const {
    return NumerosDeChamp(*FIndexAuthentifiantENT, &TypeMaitreDeStage::NumeroAuthentifiantENT,
                          AAuthentifiant);
}

TCardinalDynArray TXiMaitreDeStage::MaitresDeStageDeCivilite(uint32_t ACivilite) const {
    return NumerosDeChamp(*FIndexCivilite, &TypeMaitreDeStage::NumeroCivilite, ACivilite);
}

TCardinalDynArray TXiMaitreDeStage::MaitresDeStageDeFonctionEntreprise(uint32_t AFonction) const {
    return NumerosDeChamp(*FIndexFonctionEntreprise, &TypeMaitreDeStage::NumeroFonctionEntreprise,
                          AFonction);
}

bool TXiMaitreDeStage::TrouverResponsableEntreprise(uint32_t AEntreprise,
                                                    TypeMaitreDeStage &AContact) const {
    for (const uint32_t n : MaitresDeStageDeEntreprise(AEntreprise)) {
        const TypeMaitreDeStage *r = Get(n);
        if (r && r->EstResponsableEntreprise) {
            AContact = *r;
            return true;
        }
    }
    return false;
}

TypeCoordonnees TXiMaitreDeStage::GetCoordonnees(uint32_t ANumero) const {
    return LigneOuParDefaut(FCoordonnees,
                            ChampOu(Get(ANumero), &TypeMaitreDeStage::NumeroCoordonnees));
}

bool TXiMaitreDeStage::GetEmailAutorise(uint32_t ANumero) const {
    return GetCoordonnees(ANumero).EmailAutorise;
}

uint32_t TXiMaitreDeStage::GetNumeroEntreprise(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMaitreDeStage::NumeroEntreprise);
}

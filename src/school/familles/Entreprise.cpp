#include "school/familles/Entreprise.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiEntreprise_Base::TXiEntreprise_Base(TXiCompagnieAssurance &ACompagnies,
                                       TXiCoordonnees &ACoordonnees,
                                       TXiDomaineProfessionnel &ADomaines)
    : TXiClientServeur(u"TXiEntreprise"_s), FCompagnies(ACompagnies), FCoordonnees(ACoordonnees),
      FDomaines(ADomaines) {
    // The "!" fields put the extracted companies, and the latest exemptions, first.
    FIndexRaisonSociale = CreerIndex(false, {u"RaisonSociale"_s});
    FIndexExtrait = CreerIndex(false, {u"!EstExtrait"_s});
    FIndexHebergement = CreerIndex(false, {u"Hebergement"_s, u"!EstExtrait"_s});
    FIndexTaxeApprentissage = CreerIndex(false, {u"TaxeApprentissage"_s, u"!EstExtrait"_s});
    FIndexRaisonSocialeSansCasse = CreerIndex(false, {u"RaisonSociale^"_s});
    FIndexDerogation = CreerIndex(false, {u"DerogationMachineDangereuse"_s, u"!EstExtrait"_s,
                                          u"!DateValiditeDerogationMachineDangereuse"_s});
    FIndexSIRET = CreerIndex(false, {u"NoSIRET"_s});
    FIndexURSSAF = CreerIndex(false, {u"NoURSSAF"_s});
    FIndexAccepteStagiaires =
        CreerIndex(false, {u"AccepteStagiaires"_s, u"!EstExtrait"_s, u"RaisonSociale"_s});
    FIndexSiegeSocialRaisonSociale =
        CreerIndex(false, {u"EstSiegeSocial"_s, u"RaisonSociale"_s, u"!EstExtrait"_s});
    FIndexSiegeSocial = CreerIndex(false, {u"EstSiegeSocial"_s, u"!EstExtrait"_s});
    FIndexDateCreation = CreerIndex(false, {u"DateCreation"_s, u"RaisonSociale"_s});
    FIndexDateDerniereModification =
        CreerIndex(false, {u"DateDerniereModification"_s, u"RaisonSociale"_s});
    FIndexCompagnieAssurance = CreerIndex(false, {u"NumeroCompagnieAssurance"_s});
    FIndexCoordonnees = CreerIndex(false, {u"NumeroCoordonnees"_s});
    FIndexDomaineProfessionnel = CreerIndex(false, {u"NumeroDomaineProfessionnel"_s});
    for (auto *index : {FIndexCompagnieAssurance, FIndexCoordonnees, FIndexDomaineProfessionnel})
        Referencements().ProposerIndex(*index);
}

void TXiEntreprise_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCompagnieAssurance"_s}, &FCompagnies, true);
    DeclarerReferencement({u"NumeroCoordonnees"_s}, &FCoordonnees, true);
    DeclarerReferencement({u"NumeroDomaineProfessionnel"_s}, &FDomaines, true);
}

void TXiEntreprise::ValeursParDefautDe(TypeEntreprise &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.EstExtrait = true;
    ARecord.AccepteStagiaires = true;
    ARecord.EstSiegeSocial = true;
}

TCardinalDynArray TXiEntreprise::EntreprisesDeCompagnieAssurance(uint32_t ACompagnie) const {
    return NumerosDeChamp(*FIndexCompagnieAssurance, &TypeEntreprise::NumeroCompagnieAssurance,
                          ACompagnie);
}

TCardinalDynArray TXiEntreprise::EntreprisesDeDomaineProfessionnel(uint32_t ADomaine) const {
    return NumerosDeChamp(*FIndexDomaineProfessionnel, &TypeEntreprise::NumeroDomaineProfessionnel,
                          ADomaine);
}

TCardinalDynArray TXiEntreprise::EntreprisesDeRaisonSociale(const QString &ARaisonSociale,
                                                            bool ASansCasseNiAccents) const {
    return NumerosDeChamp(ASansCasseNiAccents ? *FIndexRaisonSocialeSansCasse
                                              : *FIndexRaisonSociale,
                          &TypeEntreprise::RaisonSociale, ARaisonSociale);
}

TypeCoordonnees TXiEntreprise::GetCoordonnees(uint32_t ANumero) const {
    return LigneOuParDefaut(FCoordonnees,
                            ChampOu(Get(ANumero), &TypeEntreprise::NumeroCoordonnees));
}

QString TXiEntreprise::GetRaisonSociale(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEntreprise::RaisonSociale);
}

int32_t TXiEntreprise::GetNombreMaxStagiaire(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEntreprise::NombreMaxStagiaire);
}

bool TXiEntreprise::GetPublicationWeb(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEntreprise::PublicationWeb);
}

bool TXiEntreprise::EstExtraite(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEntreprise::EstExtrait);
}

bool TXiEntreprise::AccepteStagiaires(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEntreprise::AccepteStagiaires);
}

bool TXiEntreprise::EstSiegeSocial(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEntreprise::EstSiegeSocial);
}

bool TXiEntreprise::OntMemeAdresse(uint32_t ANumero1, uint32_t ANumero2) const {
    const TypeEntreprise *a = Get(ANumero1);
    const TypeEntreprise *b = Get(ANumero2);
    return a && b && FCoordonnees.OntMemeAdresse(a->NumeroCoordonnees, b->NumeroCoordonnees);
}

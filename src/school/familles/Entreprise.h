#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/CompagnieAssurance.h"
#include "school/familles/DomaineProfessionnel.h"
#include "school/lieux/Coordonnees.h"

#include <QString>
#include <cstdint>

// A company or other host organisation of internships.
struct TypeEntreprise {
    uint32_t Ident;
    uint32_t NumeroCoordonnees; // 0 allowed
    QString RaisonSociale;
    uint32_t NumeroDomaineProfessionnel; // 0 allowed
    QString Commentaire;
    QString NoSIRET;
    QString NoURSSAF;
    QString NoAPE;
    bool EstExtrait;
    uint32_t NumeroCompagnieAssurance; // 0 allowed
    QString PoliceAssurance;
    bool Hebergement;
    bool TaxeApprentissage;
    bool DerogationMachineDangereuse;
    TDateTime DateValiditeDerogationMachineDangereuse;
    bool AccepteStagiaires;
    bool EstSiegeSocial;
    int32_t NombreMaxStagiaire;
    bool PublicationWeb;
    QString CommentairePublie;
    TDateTime DateCreation;
    TDateTime DateDerniereModification;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEntreprise, TAV_CHAMP(Ident), TAV_CHAMP(NumeroCoordonnees),
                             TAV_CHAMP(RaisonSociale), TAV_CHAMP(NumeroDomaineProfessionnel),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(NoSIRET), TAV_CHAMP(NoURSSAF),
                             TAV_CHAMP(NoAPE), TAV_CHAMP(EstExtrait),
                             TAV_CHAMP(NumeroCompagnieAssurance), TAV_CHAMP(PoliceAssurance),
                             TAV_CHAMP(Hebergement), TAV_CHAMP(TaxeApprentissage),
                             TAV_CHAMP(DerogationMachineDangereuse),
                             TAV_CHAMP_DATE(DateValiditeDerogationMachineDangereuse),
                             TAV_CHAMP(AccepteStagiaires), TAV_CHAMP(EstSiegeSocial),
                             TAV_CHAMP(NombreMaxStagiaire), TAV_CHAMP(PublicationWeb),
                             TAV_CHAMP(CommentairePublie), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP_DATE(DateDerniereModification))

class TXiEntreprise_Base : public TXiClientServeur<TypeEntreprise> {
    TAV_CLASSE_XI(TXiEntreprise_Base, TXiClientServeur_)
public:
    TXiEntreprise_Base(TXiCompagnieAssurance &ACompagnies, TXiCoordonnees &ACoordonnees,
                       TXiDomaineProfessionnel &ADomaines);

    void DeclarerReferencements() override;

protected:
    TXiCompagnieAssurance &FCompagnies;
    TXiCoordonnees &FCoordonnees;
    TXiDomaineProfessionnel &FDomaines;
    TIndexComparaison<TypeEntreprise> *FIndexRaisonSociale;
    TIndexComparaison<TypeEntreprise> *FIndexExtrait;
    TIndexComparaison<TypeEntreprise> *FIndexHebergement;
    TIndexComparaison<TypeEntreprise> *FIndexTaxeApprentissage;
    TIndexComparaison<TypeEntreprise> *FIndexRaisonSocialeSansCasse;
    TIndexComparaison<TypeEntreprise> *FIndexDerogation;
    TIndexComparaison<TypeEntreprise> *FIndexSIRET;
    TIndexComparaison<TypeEntreprise> *FIndexURSSAF;
    TIndexComparaison<TypeEntreprise> *FIndexAccepteStagiaires;
    TIndexComparaison<TypeEntreprise> *FIndexSiegeSocialRaisonSociale;
    TIndexComparaison<TypeEntreprise> *FIndexSiegeSocial;
    TIndexComparaison<TypeEntreprise> *FIndexDateCreation;
    TIndexComparaison<TypeEntreprise> *FIndexDateDerniereModification;
    TIndexComparaison<TypeEntreprise> *FIndexCompagnieAssurance;
    TIndexComparaison<TypeEntreprise> *FIndexCoordonnees;
    TIndexComparaison<TypeEntreprise> *FIndexDomaineProfessionnel;
};

class TXiEntreprise : public TXiEntreprise_Base {
    TAV_CLASSE_XI(TXiEntreprise, TXiEntreprise_Base)
public:
    using TXiEntreprise_Base::TXiEntreprise_Base;

    // Extracted, accepting interns and a headquarters; the dates 0.0.
    void ValeursParDefautDe(TypeEntreprise &ARecord) const override;

    // In index order.
    TCardinalDynArray EntreprisesDeCompagnieAssurance(uint32_t ACompagnie) const;
    TCardinalDynArray EntreprisesDeDomaineProfessionnel(uint32_t ADomaine) const;
    TCardinalDynArray EntreprisesDeRaisonSociale(const QString &ARaisonSociale,
                                                 bool ASansCasseNiAccents) const;
    // The contact-details table's default record for a missing company or record.
    TypeCoordonnees GetCoordonnees(uint32_t ANumero) const;
    QString GetRaisonSociale(uint32_t ANumero) const;
    int32_t GetNombreMaxStagiaire(uint32_t ANumero) const;
    bool GetPublicationWeb(uint32_t ANumero) const;
    bool EstExtraite(uint32_t ANumero) const;
    bool AccepteStagiaires(uint32_t ANumero) const;
    bool EstSiegeSocial(uint32_t ANumero) const;
    // Both companies exist and their contact records hold the same address.
    bool OntMemeAdresse(uint32_t ANumero1, uint32_t ANumero2) const;
};

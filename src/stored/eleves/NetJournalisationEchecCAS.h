#pragma once

#include "stored/socle/NetViVur.h"

#include "school/eleves/JournalisationEchecCAS.h"

#include <QString>

#include <cstdint>

// "JOURNALISATIONECHECCAS": the failed single sign-ons, in the stored form every product of the
// line shares. The login stays enciphered as stored. The server's raw answer and the SAML
// attributes the layout has room for may carry a ticket or an assertion: the row does not keep
// them, so they read as nothing and are written empty.
struct TypeNetJournalisationEchecCASCP {
    uint32_t Ident;
    TypeGenreErreurCAS GenreErreur;
    TypeLoginChiffre IdentifiantCAS;
    TypeProfilUtilisateurCas ProfilUtilisateurCas;
    QString MethodeValidationTicketCAS;
    QString ReponseValidationServeurCAS;
    QString AttributsSAML;
    int32_t NombreEchecs;
    TDateTime DatePremierEchec;
    TDateTime DateDernierEchec;
    TDateTime DateResolution;
    TypeErreurCAS CodeErreur;
    QString MessageErreur;
    QString CommentaireErreur;
    QString NomCorrige;
    QString PrenomCorrige;
    TDateTime DateNaissanceCorrigee;
    QString CodePostalCorrige;
    QString Email;
    QString Telephone;
    QString InformationsSupplementaires;
    TypeEtatErreurCAS EtatErreurCAS;
    TypeGenresSignalementResolutionCAS GenresSignalementResolutionCAS;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetJournalisationEchecCASCP, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreErreur), TAV_CHAMP(IdentifiantCAS),
                             TAV_CHAMP(ProfilUtilisateurCas), TAV_CHAMP(MethodeValidationTicketCAS),
                             TAV_CHAMP(ReponseValidationServeurCAS), TAV_CHAMP(AttributsSAML),
                             TAV_CHAMP(NombreEchecs), TAV_CHAMP_DATE(DatePremierEchec),
                             TAV_CHAMP_DATE(DateDernierEchec), TAV_CHAMP_DATE(DateResolution),
                             TAV_CHAMP(CodeErreur), TAV_CHAMP(MessageErreur),
                             TAV_CHAMP(CommentaireErreur), TAV_CHAMP(NomCorrige),
                             TAV_CHAMP(PrenomCorrige), TAV_CHAMP_DATE(DateNaissanceCorrigee),
                             TAV_CHAMP(CodePostalCorrige), TAV_CHAMP(Email), TAV_CHAMP(Telephone),
                             TAV_CHAMP(InformationsSupplementaires), TAV_CHAMP(EtatErreurCAS),
                             TAV_CHAMP(GenresSignalementResolutionCAS))

class TNetJournalisationEchecCASCP
    : public TNetXiTransType<TypeJournalisationEchecCASCP, TypeNetJournalisationEchecCASCP> {
    TAV_CLASSE(TNetJournalisationEchecCASCP, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetJournalisationEchecCASCP &ANet,
                            TypeJournalisationEchecCASCP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeJournalisationEchecCASCP &AArticle,
                          TypeNetJournalisationEchecCASCP &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

class TNetJournalisationEchecCAS : public TNetJournalisationEchecCASCP {
    TAV_CLASSE(TNetJournalisationEchecCAS, TNetJournalisationEchecCASCP)
public:
    using TNetJournalisationEchecCASCP::TNetJournalisationEchecCASCP;
};

// Stored from 27 whatever the product.
struct TInstanciateurJournalisationEchecCAS {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

#pragma once

#include "core/dates/Times.h"
#include "core/types/TypesChiffres.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/GenresErreurCAS.h"

#include <QString>
#include <cstdint>

// A failed single sign-on login that matched no single person, kept so that the school can
// correct the identity. Only what identifies the case is kept: the login as received
// (bounded, enciphered in memory), the reason, the dates and the correction. The server's raw
// validation answer and the SAML attributes may carry the ticket or an assertion, so they
// are not kept; no password, ticket or token ever enters the row.
struct TypeJournalisationEchecCASCP {
    uint32_t Ident;
    TypeGenreErreurCAS GenreErreur;
    TypeLoginChiffre IdentifiantCAS; // at most LongueurMaxIdentifiantCAS characters
    TypeProfilUtilisateurCas ProfilUtilisateurCas;
    QString MethodeValidationTicketCAS; // the method's name, not the ticket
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
TAV_INFO_TYPE_ENREGISTREMENT(TypeJournalisationEchecCASCP, TAV_CHAMP(Ident), TAV_CHAMP(GenreErreur),
                             TAV_CHAMP(IdentifiantCAS), TAV_CHAMP(ProfilUtilisateurCas),
                             TAV_CHAMP(MethodeValidationTicketCAS), TAV_CHAMP(NombreEchecs),
                             TAV_CHAMP_DATE(DatePremierEchec), TAV_CHAMP_DATE(DateDernierEchec),
                             TAV_CHAMP_DATE(DateResolution), TAV_CHAMP(CodeErreur),
                             TAV_CHAMP(MessageErreur), TAV_CHAMP(CommentaireErreur),
                             TAV_CHAMP(NomCorrige), TAV_CHAMP(PrenomCorrige),
                             TAV_CHAMP_DATE(DateNaissanceCorrigee), TAV_CHAMP(CodePostalCorrige),
                             TAV_CHAMP(Email), TAV_CHAMP(Telephone),
                             TAV_CHAMP(InformationsSupplementaires), TAV_CHAMP(EtatErreurCAS),
                             TAV_CHAMP(GenresSignalementResolutionCAS))

// The longest login kept: what a server sends is outside input.
inline constexpr qsizetype LongueurMaxIdentifiantCAS = 256;

class TXiJournalisationEchecCASCP_Base : public TXiClientServeur<TypeJournalisationEchecCASCP> {
    TAV_CLASSE_XI(TXiJournalisationEchecCASCP_Base, TXiClientServeur_)
public:
    TXiJournalisationEchecCASCP_Base();

protected:
    using TIndex = TIndexComparaison<TypeJournalisationEchecCASCP>;
    TIndex *FIndexIdentifiant; // kind, login (by its plain value), profile
    TIndex *FIndexEtat;        // kind, state, profile
    TIndex *FIndexCode;        // state, cause
};

class TXiJournalisationEchecCASCP : public TXiJournalisationEchecCASCP_Base {
    TAV_CLASSE_XI(TXiJournalisationEchecCASCP, TXiJournalisationEchecCASCP_Base)
public:
    using TXiJournalisationEchecCASCP_Base::TXiJournalisationEchecCASCP_Base;

    // The login as received, cut to LongueurMaxIdentifiantCAS characters and kept as text.
    static TypeLoginChiffre IdentifiantRecu(const QString &ALogin);
    // Cleared, with the empty login and no reporting channel.
    void ValeursParDefautDe(TypeJournalisationEchecCASCP &ARecord) const override;
    // Whoever writes a row, its login is kept within the bound.
    uint32_t CreerArticle(const void *ARecord) override;
    bool ModifierArticle(uint32_t ANumero, const void *ARecord) override;

    // The rows of that kind, login and profile (index 1).
    TCardinalDynArray EchecsDeIdentifiant(TypeGenreErreurCAS AGenre, const TypeLoginChiffre &ALogin,
                                          TypeProfilUtilisateurCas AProfil) const;
};

// The school base's journal: the common table as it stands.
class TXiJournalisationEchecCAS : public TXiJournalisationEchecCASCP {
    TAV_CLASSE_XI(TXiJournalisationEchecCAS, TXiJournalisationEchecCASCP)
public:
    using TXiJournalisationEchecCASCP::TXiJournalisationEchecCASCP;
};

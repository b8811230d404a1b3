#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/ReferenceGenreVuz.h"

#include "school/communication/EtiquetteMessage.h"

#include <QString>

#include <cstdint>

// "ETIQUETTEMESSAGE": the owner by the authors' genre, the administration being nobody; a
// genre with no individual's table of these is nobody with the genre error.
struct TypeNetEtiquetteMessage {
    uint32_t Ident;
    TypeOrigineCreationEtiquetteMessage OrigineCreation;
    QString Libelle;
    uint32_t IdentIndividu;
    TypeGenreIndividuAuteur GenreIndividu;
    int32_t Couleur;
    QString Abreviation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEtiquetteMessage, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(IdentIndividu), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(Couleur), TAV_CHAMP(Abreviation))

// Below 2017: no colour and no abbreviation.
struct TypeNetEtiquetteMessageAvant2017 {
    uint32_t Ident;
    TypeOrigineCreationEtiquetteMessage OrigineCreation;
    QString Libelle;
    uint32_t IdentIndividu;
    TypeGenreIndividuAuteur GenreIndividu;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEtiquetteMessageAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(GenreIndividu))

struct TDescriptionNetEtiquetteMessage {
    static const TReferenceGenreVuz<TypeEtiquetteMessage, TypeNetEtiquetteMessage> Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.OrigineCreation = ADe.OrigineCreation;
        AVers.Libelle = ADe.Libelle;
        AVers.GenreIndividu = ADe.GenreIndividu;
        AVers.Couleur = ADe.Couleur;
        AVers.Abreviation = ADe.Abreviation;
    }
};

struct TDescriptionNetEtiquetteMessageAvant2017 {
    static const TReferenceGenreVuz<TypeEtiquetteMessage, TypeNetEtiquetteMessageAvant2017>
        Genres[1];
    static void CopierValeurs(const TypeNetEtiquetteMessageAvant2017 &ADe,
                              TypeEtiquetteMessage &AVers);
};

class TNetEtiquetteMessage
    : public TNetRelationGenreVuz<TypeEtiquetteMessage, TypeNetEtiquetteMessage,
                                  TDescriptionNetEtiquetteMessage> {
    TAV_CLASSE(TNetEtiquetteMessage, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The colour 0 and the abbreviation "Z".
class TNetEtiquetteMessageAvant2017
    : public TNetRelationGenreAncienneVuz<TypeEtiquetteMessage, TypeNetEtiquetteMessageAvant2017,
                                          TDescriptionNetEtiquetteMessageAvant2017> {
    TAV_CLASSE(TNetEtiquetteMessageAvant2017, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// The six system folders, owned by nobody. A folder found by its origin is kept; otherwise a
// user's label of the folder's text owned by nobody gives way to it (the label deleted with its
// filings, never the messages), then the folder is made. Each folder found or made is
// registered as predefined, even when only checking. After creation, every member of staff
// and every teacher is given the example labels by the message-label service, when the base
// has it; a refusal is kept under the tag and the others still get theirs.
class TGestionnaireArticlesInitiauxEtiquetteMessage : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxEtiquetteMessage, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
};

// Stored from 25; the layout before 2017 lacks the colour and the abbreviation.
struct TInstanciateurEtiquetteMessage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

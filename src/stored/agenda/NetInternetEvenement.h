#pragma once

#include "stored/contrats/ConvertisseurEvenementPublicAvant27.h"
#include "stored/socle/HandoffConvertisseur.h"
#include "stored/socle/NetViVur.h"

#include "school/agenda/InternetEvenement.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "core/dates/Times.h"
#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <cstdint>

// "INTERNETEVENEMENT": a published event. Its author is a staff member or a teacher (another
// genre stands for the connected user's staff member, with the genre error); a class council or
// a meeting names its row (optional), another event none; its agenda family optional.
struct TypeNetInternetEvenement {
    uint32_t Ident;
    QString Titre;
    TDateTime DateHeureDebut;
    TDateTime DateHeureFin;
    bool SansHoraire;
    QString Commentaire;
    bool Publie;
    TypeGenreInternetEvenement Genre;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    bool Verrouille;
    uint32_t IdentRessourceAgenda;
    uint32_t IdentFamilleEvenementAgenda;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetEvenement, TAV_CHAMP(Ident), TAV_CHAMP(Titre),
                             TAV_CHAMP_DATE(DateHeureDebut), TAV_CHAMP_DATE(DateHeureFin),
                             TAV_CHAMP(SansHoraire), TAV_CHAMP(Commentaire), TAV_CHAMP(Publie),
                             TAV_CHAMP(Genre), TAV_CHAMP(GenreIndividu), TAV_CHAMP(IdentIndividu),
                             TAV_CHAMP(Verrouille), TAV_CHAMP(IdentRessourceAgenda),
                             TAV_CHAMP(IdentFamilleEvenementAgenda))

// Below 27: the day and the time apart, a colour, a session and the audience in the event.
struct TypeNetInternetEvenementAvant27 {
    uint32_t Ident;
    QString Titre;
    TDateTime DateDeDebut;
    TDateTime DateDeFin;
    TDateTime HeureDeDebut;
    TDateTime HeureDeFin;
    bool SansHoraire;
    TColor Couleur;
    QString Commentaire;
    bool Publie;
    TypeGenreInternetEvenement Genre;
    uint32_t IdentTavSession;
    TypeListeInternetPublics ListePublics;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    bool Verrouille;
    uint32_t IdentRessourceAgenda;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetEvenementAvant27, TAV_CHAMP(Ident), TAV_CHAMP(Titre),
                             TAV_CHAMP_DATE(DateDeDebut), TAV_CHAMP_DATE(DateDeFin),
                             TAV_CHAMP_DATE(HeureDeDebut), TAV_CHAMP_DATE(HeureDeFin),
                             TAV_CHAMP(SansHoraire), TAV_CHAMP(Couleur), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(Publie), TAV_CHAMP(Genre), TAV_CHAMP(IdentTavSession),
                             TAV_CHAMP(ListePublics), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(Verrouille),
                             TAV_CHAMP(IdentRessourceAgenda))

class TNetInternetEvenement
    : public TNetViVurType<TypeInternetEvenement, TypeNetInternetEvenement> {
    TAV_CLASSE(TNetInternetEvenement, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInternetEvenement &ANet,
                            TypeInternetEvenement &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeInternetEvenement &AArticle,
                          TypeNetInternetEvenement &ANet, uint8_t AFlag,
                          uint32_t AVersion) override;
};

// The older layout: the dates are the stored days truncated toward zero (a day before
// 1899-12-30 too), plus the times' fractions unless the event is a whole day; no family (the
// converter below gives it); the audience goes to the audiences' converter; colour and session
// are dropped.
class TNetInternetEvenementAvant27
    : public TNetViVurTypeAncien<TypeInternetEvenement, TypeNetInternetEvenementAvant27> {
    TAV_CLASSE(TNetInternetEvenementAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInternetEvenementAvant27 &ANet,
                            TypeInternetEvenement &AArticle, uint8_t AFlag) override;

private:
    THandoffConvertisseurVuz<IConvertisseurEvenementPublicAvant27> FHandoff{
        KNomConvertisseurEvenementPublicAvant27};
};

// Once a base below 27 is read: its other events (neither councils nor meetings) get the
// establishment's agenda family.
class TConvertisseurInternetEvenementAvant27 : public TObjetInterfacable,
                                               public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurInternetEvenementAvant27, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    explicit TConvertisseurInternetEvenementAvant27(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseViVur *FBase;
};

// Stored from 20 in a Dizudo base, from 16 in a Tav base, always in the others; the family
// converter "C_Cvt_InternetEvenementAvantVuz27" below 27.
struct TInstanciateurInternetEvenement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

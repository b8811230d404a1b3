#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/viescolaire/SuiviAbsenceRetard.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QString>

#include <cstdint>

// "SUIVIABSENCERETARD": a follow-up of an absence or a lateness (required, through the table of
// its kind), its templates, medium and staff member optional.
struct TypeNetSuiviAbsenceRetard {
    uint32_t Ident;
    uint32_t IdentRessource;
    TypeGenreAbsenceRetard GenreAbsenceRetard;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    QString Commentaire;
    bool PublicationWeb;
    uint32_t IdentMedia;
    uint32_t IdentPersonnel;
    TDateTime Date;
    QString Interlocuteur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSuiviAbsenceRetard, TAV_CHAMP(Ident), TAV_CHAMP(IdentRessource),
                             TAV_CHAMP(GenreAbsenceRetard), TAV_CHAMP(IdentLettreType),
                             TAV_CHAMP(IdentSMSType), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(PublicationWeb), TAV_CHAMP(IdentMedia),
                             TAV_CHAMP(IdentPersonnel), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(Interlocuteur))

// One exchange of an older follow-up: its medium, staff member, date and person spoken to.
struct TypeNetEchange {
    uint32_t IdentMedia;
    uint32_t IdentPersonnel;
    TDateTime Date;
    QString Interlocuteur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEchange, TAV_CHAMP(IdentMedia), TAV_CHAMP(IdentPersonnel),
                             TAV_CHAMP_DATE(Date), TAV_CHAMP(Interlocuteur))

// Below 27: a sending and a reply in one follow-up; the letter's model name, the unfolded
// mark and the file name are no longer kept.
struct TypeNetSuiviAbsenceRetardAvant27 {
    uint32_t Ident;
    uint32_t IdentRessource;
    QString NomModeleCourrier;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    uint16_t GenreAbsenceRetard;
    QString Commentaire;
    bool Deploye;
    bool PublicationWeb;
    TypeNetEchange Envoi;
    TypeNetEchange Reponse;
    QString NomFichier;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSuiviAbsenceRetardAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentRessource), TAV_CHAMP(NomModeleCourrier),
                             TAV_CHAMP(IdentLettreType), TAV_CHAMP(IdentSMSType),
                             TAV_CHAMP(GenreAbsenceRetard), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(Deploye), TAV_CHAMP(PublicationWeb), TAV_CHAMP(Envoi),
                             TAV_CHAMP(Reponse), TAV_CHAMP(NomFichier))

struct TDescriptionNetSuiviAbsenceRetard {
    static const TReferenceVuz<TypeSuiviAbsenceRetard, TypeNetSuiviAbsenceRetard> References[4];
    static const TReferenceGenreVuz<TypeSuiviAbsenceRetard, TypeNetSuiviAbsenceRetard> Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreAbsenceRetard = ADe.GenreAbsenceRetard;
        AVers.Commentaire = ADe.Commentaire;
        AVers.PublicationWeb = ADe.PublicationWeb;
        AVers.Date = ADe.Date;
        AVers.Interlocuteur = ADe.Interlocuteur;
    }
};

class TNetSuiviAbsenceRetard
    : public TNetRelationGenreVuz<TypeSuiviAbsenceRetard, TypeNetSuiviAbsenceRetard,
                                  TDescriptionNetSuiviAbsenceRetard> {
    TAV_CLASSE(TNetSuiviAbsenceRetard, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// An older follow-up takes its sending, else its reply. One that has both keeps the sending
// and hands a copy with the reply to the converter, which creates it after the reading. A
// letter without template was handwritten.
class TNetSuiviAbsenceRetardAvant27
    : public TNetViVurTypeAncien<TypeSuiviAbsenceRetard, TypeNetSuiviAbsenceRetardAvant27> {
    TAV_CLASSE(TNetSuiviAbsenceRetardAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSuiviAbsenceRetardAvant27 &ANet,
                            TypeSuiviAbsenceRetard &AArticle, uint8_t AOption) override;

private:
    void LireEchange(TPtr<IErreur> &AErreurs, const TypeNetEchange &AEchange,
                     TypeSuiviAbsenceRetard &AArticle);
};

// The name the converter is registered under.
inline constexpr const char16_t *KNomConvertisseurSuiviAbsenceRetardAvant27 =
    u"C_Cvt_SuiviAbsenceRetardAvant27";

// Creates, through the follow-up service, the replies split from the older follow-ups. The
// comment moves with the reply: it is taken from the original only once the reply holds it.
// A reply the base cannot create (no service, a refusal) is reported and the file is marked
// as holding rows not kept, so that it is not written over.
class TConvertisseurSuiviAbsenceRetardAvant27 : public TObjetInterfacable,
                                                public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurSuiviAbsenceRetardAvant27, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    TConvertisseurSuiviAbsenceRetardAvant27(TBaseViVur *ABase, TNetBase *ANetBase)
        : TObjetInterfacable(true), FBase(ABase), FNetBase(ANetBase) {}
    // The reply of the follow-up of stored identifier AIdentOriginal.
    void AjouterSuivi(const TypeSuiviAbsenceRetard &ASuivi, uint32_t AIdentOriginal);
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    struct TSuiviACreer {
        TypeSuiviAbsenceRetard Suivi;
        uint32_t IdentOriginal;
    };
    TBaseViVur *FBase;
    TNetBase *FNetBase;
    QList<TSuiviACreer> FSuivis;
};

// Stored from 20 in Dizudo and timetable bases, always in the others.
struct TInstanciateurSuiviAbsenceRetard {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

#pragma once

#include "stored/contrats/ConvertisseurActualiteAvant2017.h"
#include "stored/socle/NetViVur.h"

#include "school/communication/InternetActualite.h"

#include "data/verification/ErreursVerification.h"

#include <QString>

#include <cstdint>

// "INTERNETACTUALITE": a news item of the internet pages, its category required. Its author is
// a staff member or a teacher (required); another genre stands for the staff member of the
// user connected to the base, with the genre error.
struct TypeNetInternetActualite {
    uint32_t Ident;
    uint32_t IdentCategorie;
    QString Titre;
    TDateTime DateCreation;
    TDateTime DateDePublicationDebut;
    TDateTime DateDePublicationFin;
    bool InfoPubliee;
    bool ReponseAnonyme;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    QString AliasDestinataires;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetActualite, TAV_CHAMP(Ident), TAV_CHAMP(IdentCategorie),
                             TAV_CHAMP(Titre), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP_DATE(DateDePublicationDebut),
                             TAV_CHAMP_DATE(DateDePublicationFin), TAV_CHAMP(InfoPubliee),
                             TAV_CHAMP(ReponseAnonyme), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(AliasDestinataires))

// From 27 to 2017 the item held its one content (text, answer kind and size) itself.
struct TypeNetInternetActualiteAvant2017 {
    uint32_t Ident;
    uint32_t IdentCategorie;
    TypeGenreReponseInternetActualite GenreReponse;
    QString Titre;
    QString Texte;
    TDateTime DateCreation;
    TDateTime DateDePublicationDebut;
    TDateTime DateDePublicationFin;
    bool InfoPubliee;
    bool ReponseAnonyme;
    uint32_t TailleReponse;
    uint32_t IdentEnumere;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    QString AliasDestinataires;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetActualiteAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCategorie), TAV_CHAMP(GenreReponse), TAV_CHAMP(Titre),
                             TAV_CHAMP(Texte), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP_DATE(DateDePublicationDebut),
                             TAV_CHAMP_DATE(DateDePublicationFin), TAV_CHAMP(InfoPubliee),
                             TAV_CHAMP(ReponseAnonyme), TAV_CHAMP(TailleReponse),
                             TAV_CHAMP(IdentEnumere), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(AliasDestinataires))

// In 26: a signatory and a question title, no aliases.
struct TypeNetInternetActualiteAvant27 {
    uint32_t Ident;
    uint32_t IdentCategorie;
    TypeGenreReponseInternetActualite GenreReponse;
    QString Titre;
    QString Texte;
    QString Signataire;
    TDateTime DateCreation;
    TDateTime DateDePublicationDebut;
    TDateTime DateDePublicationFin;
    QString TitreQuestion;
    bool InfoPubliee;
    bool ReponseAnonyme;
    uint32_t TailleReponse;
    uint32_t IdentEnumere;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetActualiteAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCategorie), TAV_CHAMP(GenreReponse), TAV_CHAMP(Titre),
                             TAV_CHAMP(Texte), TAV_CHAMP(Signataire), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP_DATE(DateDePublicationDebut),
                             TAV_CHAMP_DATE(DateDePublicationFin), TAV_CHAMP(TitreQuestion),
                             TAV_CHAMP(InfoPubliee), TAV_CHAMP(ReponseAnonyme),
                             TAV_CHAMP(TailleReponse), TAV_CHAMP(IdentEnumere),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(IdentIndividu))

// Below 26: no anonymous answers either.
struct TypeNetInternetActualiteAvant26 {
    uint32_t Ident;
    uint32_t IdentCategorie;
    TypeGenreReponseInternetActualite GenreReponse;
    QString Titre;
    QString Texte;
    QString Signataire;
    TDateTime DateCreation;
    TDateTime DateDePublicationDebut;
    TDateTime DateDePublicationFin;
    QString TitreQuestion;
    bool InfoPubliee;
    uint32_t TailleReponse;
    uint32_t IdentEnumere;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetActualiteAvant26, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCategorie), TAV_CHAMP(GenreReponse), TAV_CHAMP(Titre),
                             TAV_CHAMP(Texte), TAV_CHAMP(Signataire), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP_DATE(DateDePublicationDebut),
                             TAV_CHAMP_DATE(DateDePublicationFin), TAV_CHAMP(TitreQuestion),
                             TAV_CHAMP(InfoPubliee), TAV_CHAMP(TailleReponse),
                             TAV_CHAMP(IdentEnumere), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu))

class TNetInternetActualite
    : public TNetViVurType<TypeInternetActualite, TypeNetInternetActualite> {
    TAV_CLASSE(TNetInternetActualite, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInternetActualite &ANet,
                            TypeInternetActualite &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeInternetActualite &AArticle,
                          TypeNetInternetActualite &ANet, uint8_t AFlag,
                          uint32_t AVersion) override;
};

// The older layouts: no aliases; the item's content goes to the news converter. Without the
// converter the contents are lost to this base: one error per table says so (the base,
// missing a converter due for its version, is never written over its file).
template <class TNet>
class TNetInternetActualiteAncien : public TNetViVurTypeAncien<TypeInternetActualite, TNet> {
public:
    using TNetViVurTypeAncien<TypeInternetActualite, TNet>::TNetViVurTypeAncien;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;

protected:
    void TransmettreContenu(const TNet &ANet);

private:
    uint32_t FSansConvertisseur = 0;
};

class TNetInternetActualiteAvant2017
    : public TNetInternetActualiteAncien<TypeNetInternetActualiteAvant2017> {
    TAV_CLASSE(TNetInternetActualiteAvant2017, TNetViVur)
public:
    using TNetInternetActualiteAncien::TNetInternetActualiteAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInternetActualiteAvant2017 &ANet,
                            TypeInternetActualite &AArticle, uint8_t AFlag) override;
};

class TNetInternetActualiteAvant27
    : public TNetInternetActualiteAncien<TypeNetInternetActualiteAvant27> {
    TAV_CLASSE(TNetInternetActualiteAvant27, TNetViVur)
public:
    using TNetInternetActualiteAncien::TNetInternetActualiteAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInternetActualiteAvant27 &ANet,
                            TypeInternetActualite &AArticle, uint8_t AFlag) override;
};

class TNetInternetActualiteAvant26
    : public TNetInternetActualiteAncien<TypeNetInternetActualiteAvant26> {
    TAV_CLASSE(TNetInternetActualiteAvant26, TNetViVur)
public:
    using TNetInternetActualiteAncien::TNetInternetActualiteAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInternetActualiteAvant26 &ANet,
                            TypeInternetActualite &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurInternetActualite {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

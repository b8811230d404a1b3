/*
 * Defines three stored layouts of a news reader's row and maps them all to one in-memory record. A
 * single description template, instantiated per layout, holds the references and the value copy.
 * The current layout uses it directly. The two older ones share a base class that converts the row
 * as usual, then passes the answer it names to the converter also fed by the older answers table.
 * That converter's errors are collected after the table.
 */
#pragma once

#include "stored/contrats/ConvertisseurActualiteAvant2017.h"
#include "stored/socle/HandoffConvertisseur.h"
#include "stored/socle/ReferenceGenreVuz.h"

#include "school/communication/InternetActualite.h"
#include "school/communication/InternetRelationActualitePublicIndividu.h"

#include <cstdint>

// "INTERNETRELATIONACTUALITEPUBLICINDIVIDU": a reader of a news item, in the table of its genre;
// the item and the reader required.
struct TypeNetInternetRelationActualitePublicIndividu {
    uint32_t Ident;
    uint32_t IdentInternetActualite;
    // Decides which table IdentIndividu refers to, so the two are only meaningful together.
    TypeGenreInternetIndividu GenreIndividu;
    uint32_t IdentIndividu;
    bool ActualiteLue;
    bool ActualiteSupprimee;
    bool AutoGenereDeEntite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetRelationActualitePublicIndividu, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentInternetActualite), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(ActualiteLue),
                             TAV_CHAMP(ActualiteSupprimee), TAV_CHAMP(AutoGenereDeEntite))

// From 26 to 2017 the reader's row named its answer; none was made from an entity.
struct TypeNetInternetRelationActualitePublicIndividuAvant2017 {
    uint32_t Ident;
    uint32_t IdentInternetActualite;
    TypeGenreInternetIndividu GenreIndividu;
    uint32_t IdentIndividu;
    bool ActualiteLue;
    bool ActualiteSupprimee;
    // Stored identifier of the reader's answer, 0 when there is none. It has no place in the
    // in-memory record and goes only to the converter.
    uint32_t IdentReponse;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetRelationActualitePublicIndividuAvant2017,
                             TAV_CHAMP(Ident), TAV_CHAMP(IdentInternetActualite),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(IdentIndividu),
                             TAV_CHAMP(ActualiteLue), TAV_CHAMP(ActualiteSupprimee),
                             TAV_CHAMP(IdentReponse))

// Below 26 a reader could not take an item out of its list.
struct TypeNetInternetRelationActualitePublicIndividuAvant26 {
    uint32_t Ident;
    uint32_t IdentInternetActualite;
    TypeGenreInternetIndividu GenreIndividu;
    uint32_t IdentIndividu;
    bool ActualiteLue;
    // Plays the same part as in the layout above, and must keep this name because the shared
    // conversion template reads it from either layout.
    uint32_t IdentReponse;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetRelationActualitePublicIndividuAvant26,
                             TAV_CHAMP(Ident), TAV_CHAMP(IdentInternetActualite),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(IdentIndividu),
                             TAV_CHAMP(ActualiteLue), TAV_CHAMP(IdentReponse))

// The same references in every layout; the fields a layout lacks are false.
template <class TNet> struct TDescriptionNetInternetRelationActualitePublicIndividu {
    // Defined inline in the class, as each layout gets its own instance of these arrays. Taking
    // the address of a TNet member also obliges every layout to keep the same names for its
    // identifiers.
    static inline const TReferenceVuz<TypeInternetRelationActualitePublicIndividu, TNet>
        References[1] = {{&TypeInternetRelationActualitePublicIndividu::NumeroInternetActualite,
                          &TNet::IdentInternetActualite,
                          &TableVuz<&TBaseViVur::XiInternetActualite>, true}};
    // The table is found through the genre of the in-memory record, which CopierValeurs copies
    // from the stored row.
    static inline const TReferenceGenreVuz<TypeInternetRelationActualitePublicIndividu, TNet>
        Genres[1] = {{&TypeInternetRelationActualitePublicIndividu::NumeroIndividu,
                      &TNet::IdentIndividu,
                      &GenreDeVuz<TypeInternetRelationActualitePublicIndividu,
                                  &TypeInternetRelationActualitePublicIndividu::GenreIndividu>,
                      &TableDeGenreVuz<TypeGenreInternetIndividu>, KTousGenresVuz, nullptr, true,
                      false, false}};
    // Only the source is tested for the two flags; the destination must have both. An older layout
    // can therefore be copied from, but using one as the destination would not compile.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreIndividu = ADe.GenreIndividu;
        AVers.ActualiteLue = ADe.ActualiteLue;
        // Resolved at compile time: of the three layouts only the one below 26 takes the else
        // branch.
        if constexpr (requires { ADe.ActualiteSupprimee; })
            AVers.ActualiteSupprimee = ADe.ActualiteSupprimee;
        else
            AVers.ActualiteSupprimee = false;
        // Both older layouts take the else branch here.
        if constexpr (requires { ADe.AutoGenereDeEntite; })
            AVers.AutoGenereDeEntite = ADe.AutoGenereDeEntite;
        else
            AVers.AutoGenereDeEntite = false;
    }
};

// Needs no hand-off, unlike the older classes, because its layout names no answer.
class TNetInternetRelationActualitePublicIndividu
    : public TNetRelationGenreVuz<TypeInternetRelationActualitePublicIndividu,
                                  TypeNetInternetRelationActualitePublicIndividu,
                                  TDescriptionNetInternetRelationActualitePublicIndividu<
                                      TypeNetInternetRelationActualitePublicIndividu>> {
    TAV_CLASSE(TNetInternetRelationActualitePublicIndividu, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The older layouts: the row is read, and the answer it names goes to the news converter
// (the item and this row's stored identifier, keyed by the answer's), which joins it to the
// answer of that identifier.
template <class TNet>
class TNetInternetRelationActualitePublicIndividuAncien
    : public TNetRelationGenreAncienneVuz<
          TypeInternetRelationActualitePublicIndividu, TNet,
          TDescriptionNetInternetRelationActualitePublicIndividu<TNet>> {
    using TBase =
        TNetRelationGenreAncienneVuz<TypeInternetRelationActualitePublicIndividu, TNet,
                                     TDescriptionNetInternetRelationActualitePublicIndividu<TNet>>;

public:
    using TBase::TBase;
    // Merges two sources of errors: the converter's is taken first, then the base class's is added
    // to it. Neither step is skipped because of the other.
    TPtr<IErreur> TraiterConvertisseursPostTable() override {
        TPtr<IErreur> erreurs = FHandoff.PrendreErreur(*this);
        AjouterErreurFille(TBase::TraiterConvertisseursPostTable(), erreurs);
        return erreurs;
    }

protected:
    // Unlike the older answers, this row is kept as an article and only the answer's details are
    // handed over. For example, a row with Ident 7 and IdentReponse 12, whose item translates to
    // number 3, is kept and also sends key 12 with the pair 3 and 7. The answers table sends its
    // row 12 under the same key, which lets the two halves meet.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TNet &ANet,
                            TypeInternetRelationActualitePublicIndividu &AArticle,
                            uint8_t AFlag) override {
        // Must come first: it fills AArticle, whose translated item number is handed over below.
        TBase::ConvertirDepuisNet(AErreurs, ANet, AArticle, AFlag);
        // A reader who has not answered leaves nothing to join, and a 0 key would mix such readers
        // together.
        if (!ANet.IdentReponse) return;
        // The item goes as an in-memory number but the reader's row as its stored identifier, so
        // the two values are not interchangeable.
        if (const auto c = FHandoff.Convertisseur(*this))
            c->AjouterDonneeReponse(
                ANet.IdentReponse,
                TypeDonneeReponseAvant2017{AArticle.NumeroInternetActualite, ANet.Ident});
    }

private:
    // Uses the same converter name as the older answers and document links, so that all of them
    // address one converter. Each table object still holds its own hand-off.
    THandoffConvertisseurVuz<IConvertisseurActualiteAvant2017> FHandoff{
        KNomConvertisseurActualiteAvant2017};
};

class TNetInternetRelationActualitePublicIndividuAvant2017
    : public TNetInternetRelationActualitePublicIndividuAncien<
          TypeNetInternetRelationActualitePublicIndividuAvant2017> {
    TAV_CLASSE(TNetInternetRelationActualitePublicIndividuAvant2017, TNetViVur)
public:
    using TNetInternetRelationActualitePublicIndividuAncien::
        TNetInternetRelationActualitePublicIndividuAncien;
};

class TNetInternetRelationActualitePublicIndividuAvant26
    : public TNetInternetRelationActualitePublicIndividuAncien<
          TypeNetInternetRelationActualitePublicIndividuAvant26> {
    TAV_CLASSE(TNetInternetRelationActualitePublicIndividuAvant26, TNetViVur)
public:
    using TNetInternetRelationActualitePublicIndividuAncien::
        TNetInternetRelationActualitePublicIndividuAncien;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurInternetRelationActualitePublicIndividu {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

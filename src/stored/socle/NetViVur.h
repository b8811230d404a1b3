#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"

#include "data/net/ActionPostLecture.h"
#include "data/net/NetXiTrans.h"
#include "data/net/NetXiTransType.h"

#include "data/tables/coeur/Article.h"

#include "school/base/BaseViVur.h"

#include <QString>

#include <cstdint>

class TActionRecuperationIdPartenaire;

// The stored form of a school table: a stored table that reaches the other tables through
// the school base it was made on (nil on a base of another kind: every translation then
// finds no table and says so).
class TNetViVur : public TNetXiTrans {
    TAV_CLASSE(TNetViVur, TNetXiTrans)
public:
    TNetViVur(const TParametresNetXi &AParametres, const TDescriptionEnregistrement *ANet,
              const TDescriptionEnregistrement *AArticle);

    TBaseViVur *BaseViVur() const { return FBaseViVur; }

    // The manager of this table's initial rows: what it failed to make after the table was
    // read goes into the table's reading errors.
    void SetGestionnaire(const TPtr<TGestionnaireArticlesInitiauxDizudo> &AGestionnaire) {
        FGestionnaire = AGestionnaire;
    }
    void Destroy() override;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;

    // The first partner-identifier action among the post-read actions; nil when none (the
    // old layout then drops the identifiers). Owned by the post-read actions.
    TActionRecuperationIdPartenaire *ActionIdPartenaire() const { return FActionIdPartenaire; }
    void SetActionIdPartenaire(TActionRecuperationIdPartenaire *AAction) {
        if (!FActionIdPartenaire) FActionIdPartenaire = AAction;
    }

    // A reference whose table is chosen by a genre value (its ordinal as stored: a value
    // outside the enumeration has no table). A genre without a table gives 0 and "Article
    // <ALibelle> inexistant pour le genre"; otherwise the ordinary translation.
    template <class E>
    uint32_t TraduireIdentGenreEnNumero(uint32_t AGenre, uint32_t AIdent, bool AObligatoire,
                                        const QString &ALibelle, TPtr<IErreur> &AErreurs) const {
        return TraduireIdentParTable(TableDeGenre<E>(AGenre), AIdent, AObligatoire, ALibelle,
                                     AErreurs);
    }
    template <class E>
    uint32_t TraduireNumeroGenreEnIdent(uint32_t AGenre, uint32_t ANumero, bool AObligatoire,
                                        const QString &ALibelle, TPtr<IErreur> &AErreurs) const {
        return TraduireNumeroParTable(TableDeGenre<E>(AGenre), ANumero, AObligatoire, ALibelle,
                                      AErreurs);
    }
    // The same when the caller already chose the table (nil: the genre has none).
    uint32_t TraduireIdentParTable(const TXiClientServeur_ *ATable, uint32_t AIdent,
                                   bool AObligatoire, const QString &ALibelle,
                                   TPtr<IErreur> &AErreurs) const;
    uint32_t TraduireNumeroParTable(const TXiClientServeur_ *ATable, uint32_t ANumero,
                                    bool AObligatoire, const QString &ALibelle,
                                    TPtr<IErreur> &AErreurs) const;
    // "Article <ALibelle> inexistant pour le genre".
    static QString MessageGenreSansTable(const QString &ALibelle);

    template <class E> TXiClientServeur_ *TableDeGenre(uint32_t AGenre) const {
        if (!FBaseViVur || AGenre > 255) return nullptr;
        return FBaseViVur->XiDeGenre(InfoType<E>(), int32_t(AGenre));
    }

private:
    TBaseViVur *FBaseViVur;
    TPtr<TGestionnaireArticlesInitiauxDizudo> FGestionnaire;
    TActionRecuperationIdPartenaire *FActionIdPartenaire = nullptr;
};

// The typed level of a school table's stored form: T the in-memory record, TNet the stored
// record of the layout (data/net/NetXiTransType.h says what each layout overrides).
template <class T, class TNet> class TNetViVurType : public TNetTypeSur<TNetViVur, T, TNet> {
public:
    using TNetTypeSur<TNetViVur, T, TNet>::TNetTypeSur;
};

// An older layout that only reads: it has no writing conversion at all.
template <class T, class TNetAncien>
class TNetViVurTypeAncien : public TNetViVurType<T, TNetAncien> {
public:
    using TNetViVurType<T, TNetAncien>::TNetViVurType;

    void ConvertirTamponVersNet(TPtr<IErreur> &, const void *, uint8_t, uint32_t) final {
        throw EAbstractError(this->ClassName() + QStringLiteral(".ConvertirTamponVersNet"));
    }

private:
    using TNetViVurType<T, TNetAncien>::ConvertirVersNet;
};

// A post-read action of a school table: it keeps the school base of the table's base.
class TActionPostLectureArticleVuz : public TActionPostLectureArticle {
public:
    explicit TActionPostLectureArticleVuz(TBaseViVur *ABase)
        : TActionPostLectureArticle(ABase), FBaseViVur(ABase) {}
    TBaseViVur *BaseViVur() const { return FBaseViVur; }

private:
    TBaseViVur *FBaseViVur;
};

#pragma once

#include "data/tables/coeur/CustomXi.h"

#include <utility>

// The typed face of a table over the type-erased core TBase: every operation forwards to
// it, so hundreds of record types share one compiled mechanism.
template <class T, class TBase = TCustomXi> class TXiDe : public TBase {
public:
    template <class... A>
    explicit TXiDe(const QString &ANomClasse, A &&...AArgs)
        : TBase(ANomClasse, DescriptionEnregistrement<T>(), std::forward<A>(AArgs)...) {}

    TArticle<T> *GetArticle(uint32_t ANumero, TypeModeAcces AMode = TypeModeAcces::maNil) const {
        return reinterpret_cast<TArticle<T> *>(TBase::GetArticle(ANumero, AMode));
    }
    // The record of a live row, nil otherwise; no copy.
    const T *Get(uint32_t ANumero) const { return static_cast<const T *>(TBase::Contenu(ANumero)); }
    // Raises EExceptionArticleInexistant when absent.
    const T &GetExistant(uint32_t ANumero) const {
        return reinterpret_cast<TArticle<T> *>(
                   TBase::GetArticle(ANumero, TypeModeAcces::maExistant))
            ->Contenu;
    }
    // Copies the record, or the table's default record when absent (then false).
    bool Lire(uint32_t ANumero, T &ARecord) const {
        if (const T *r = Get(ANumero)) {
            ARecord = *r;
            return true;
        }
        this->InitialiserArticle(&ARecord);
        return false;
    }
    void LireExistant(uint32_t ANumero, T &ARecord) const { ARecord = GetExistant(ANumero); }
    T Defaut() const {
        T r{};
        this->InitialiserArticle(&r);
        return r;
    }
    // A new article holding ARecord (start it from Defaut()); the new number, or 0 when refused.
    uint32_t Ajouter(const T &ARecord) { return this->CreerArticle(&ARecord); }
    bool Modifier(uint32_t ANumero, const T &ARecord) {
        return this->ModifierArticle(ANumero, &ARecord);
    }
    // Replaces the record (false when a hook refuses); raises EExceptionArticleInexistant
    // when absent.
    bool ModifierArticleXi(uint32_t ANumero, const T &ARecord) {
        TBase::VerifierExistence(ANumero);
        return this->ModifierArticle(ANumero, &ARecord);
    }

protected:
    // Typed form of the default-record override.
    virtual void ValeursParDefautDe(T &ARecord) const { TBase::ViderArticle(&ARecord); }
    // Typed form of the defaults of a row read from a file.
    virtual void ValeursParDefautLectureDe(T &ARecord) const { ValeursParDefautDe(ARecord); }

private:
    void ValeursParDefaut(void *ARecord) const final {
        ValeursParDefautDe(*static_cast<T *>(ARecord));
    }
    void ValeursParDefautLecture(void *ARecord) const final {
        ValeursParDefautLectureDe(*static_cast<T *>(ARecord));
    }
};

#pragma once

#include "data/net/NetXiTrans.h"

#include "data/tables/coeur/Article.h"

#include <QString>

#include <cstdint>

// The typed level of a stored form over the stored-table class B (TNetXiTrans, or a layer
// above's own level): T is the in-memory record, TNet the stored record of the layout. The
// layout class overrides ConvertirDepuisNet and, when it is the current layout,
// ConvertirVersNet; an older layout leaves it, and writing through it is a programming error
// (EAbstractError), which the base never makes: it writes through current layouts only.
template <class B, class T, class TNet> class TNetTypeSur : public B {
public:
    explicit TNetTypeSur(const TParametresNetXi &AParametres)
        : B(AParametres, DescriptionEnregistrement<TNet>(), DescriptionEnregistrement<T>()) {}

    TNet &TamponNet() const { return *static_cast<TNet *>(this->Tampon()); }

    void ConvertirTamponDepuisNet(TPtr<IErreur> &AErreurs, void *AArticle, uint8_t AFlag) final {
        AErreurs = TPtr<IErreur>();
        ConvertirDepuisNet(AErreurs, TamponNet(), *static_cast<T *>(AArticle), AFlag);
    }
    void ConvertirTamponVersNet(TPtr<IErreur> &AErreurs, const void *AArticle, uint8_t AFlag,
                                uint32_t ANumero) override {
        AErreurs = TPtr<IErreur>();
        this->DescriptionNet()->Vider(this->Tampon());
        ConvertirVersNet(AErreurs, *static_cast<const T *>(AArticle), TamponNet(), AFlag, ANumero);
    }

protected:
    // AArticle arrives with the table's defaults; the result starts empty.
    virtual void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TNet &ANet, T &AArticle,
                                    uint8_t AFlag) = 0;
    // ANet arrives cleared.
    virtual void ConvertirVersNet(TPtr<IErreur> &, const T &, TNet &, uint8_t, uint32_t) {
        throw EAbstractError(this->ClassName() + QStringLiteral(".ConvertirVersNet"));
    }
};

// The typed level of the stored tables every product shares.
template <class T, class TNet> class TNetXiTransType : public TNetTypeSur<TNetXiTrans, T, TNet> {
public:
    using TNetTypeSur<TNetXiTrans, T, TNet>::TNetTypeSur;
};

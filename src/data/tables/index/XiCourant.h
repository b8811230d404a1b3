#pragma once

#include "data/tables/coeur/CustomXi.h"
#include "data/tables/coeur/XiDe.h"
#include "data/tables/index/GestionCourant.h"

#include <memory>

// A table with a current article, kept by its cursor (made on first use by
// CreerGestionCourant). The table keeps the cursor true: a write to the current article
// refreshes the buffer, a deletion of it leaves no article current, Vider resets it.
class TXiCourant : public TCustomXi {
    TAV_CLASSE_XI(TXiCourant, TCustomXi)

public:
    TXiCourant(const QString &ANomClasse, const TDescriptionEnregistrement *AArticle);
    ~TXiCourant() override;

    TGestionCourant_ &GestionCourant() {
        if (!FCourant) FCourant = CreerGestionCourant();
        return *FCourant;
    }

    bool ModifierArticle(uint32_t ANumero, const void *ARecord) override;
    using TCustomXi::SupprimerNumeros;
    int32_t SupprimerNumeros(const uint32_t *ANumeros, int32_t ANombre) override;
    void Vider() override;
    void AnnulerCreation(uint32_t ANumero) override;
    void RestaurerArticle(uint32_t ANumero, const void *ARecord) override;
    // Deletes one row through the hooks, indexes and cursor, with no business check;
    // false (KStatutSuppressionAbsent), the table unchanged, when no row has that number.
    bool SupprimerNumero(uint32_t ANumero);

protected:
    virtual std::unique_ptr<TGestionCourant_> CreerGestionCourant();

private:
    std::unique_ptr<TGestionCourant_> FCourant;
};

// The typed face of a table with a cursor. An override of CreerGestionCourant returns a
// TGestionCourant<T> or a class derived from it.
template <class T> class TXiCourantDe : public TXiDe<T, TXiCourant> {
public:
    using TXiDe<T, TXiCourant>::TXiDe;
    TGestionCourant<T> &Courant() {
        return static_cast<TGestionCourant<T> &>(this->GestionCourant());
    }

protected:
    std::unique_ptr<TGestionCourant_> CreerGestionCourant() override {
        return std::make_unique<TGestionCourant<T>>(*this);
    }
};

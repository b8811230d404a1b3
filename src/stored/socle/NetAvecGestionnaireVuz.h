#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"

#include "data/verification/ErreursVerification.h"

// A stored form that is not a school table's own (a shared form under the school's class):
// what its initial-rows manager failed to make goes into its reading's errors, as a school
// table's stored form does by itself.
template <class TBase> class TNetAvecGestionnaireVuz : public TBase {
public:
    using TBase::TBase;

    void SetGestionnaire(const TPtr<TGestionnaireArticlesInitiauxDizudo> &AGestionnaire) {
        FGestionnaire = AGestionnaire;
    }
    void Destroy() override {
        FGestionnaire = nullptr;
        TBase::Destroy();
    }
    TPtr<IErreur> TraiterConvertisseursPostTable() override {
        TPtr<IErreur> erreurs = TBase::TraiterConvertisseursPostTable();
        if (FGestionnaire) AjouterErreurFille(FGestionnaire->PrendreErreurs(), erreurs);
        return erreurs;
    }

private:
    TPtr<TGestionnaireArticlesInitiauxDizudo> FGestionnaire;
};

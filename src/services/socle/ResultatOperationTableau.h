#pragma once

#include "calc/contrats/OptionOperationTableau.h"
#include "calc/contrats/ResultatOperationTableau.h"

#include "core/services/Resultat.h"

#include <QList>

#include <cstdint>
#include <exception>

class TXiClientServeur_;

// How an array operation fills its partial result.
struct IEditionResultatOperationTableau : IInterface {
    TAV_GUID("{FB5F824E-473C-45BC-8232-07B779DB1D13}")
    // The table whose numbers the sets hold; their stored form needs it.
    virtual void DefinirTable(TXiClientServeur_ *ATable) = 0;
    virtual void SetTolererArticlesInexistants(bool ATolerer) = 0;
    virtual void AjouterSucces(int32_t ANombre = 1) = 0;
    // The element's own result joins the sub-results: an error puts the number among the
    // failures (in OOT_AnnulerSiErreur the partial result then raises its own exception,
    // never the element's), a cancellation among the cancelled (an error that is a
    // cancellation in both), a result that is neither counts as a success. Answers true when
    // the operation goes on.
    virtual bool EnregistrerResultat(const TPtr<IResultat> &AResultat, uint32_t ANumero,
                                     TypeOptionOperationTableau AOption) = 0;
    // The same from what the element raised: its result when it carries one, else an error
    // with its message.
    virtual bool EnregistrerException(const std::exception &AException, uint32_t ANumero,
                                      TypeOptionOperationTableau AOption) = 0;
    // Nil when no element result was recorded, unless AOption is
    // OOT_ContinuerSiErreurRetourSucces; else the partial result itself.
    virtual TPtr<IResultat> ResultatFinal(TypeOptionOperationTableau AOption) = 0;
};

// The partial result of an operation over an array of row numbers. An error when an element
// failed; a cancellation when nothing succeeded, something was cancelled and every failure
// was a cancellation too. Stored form: that of TResultat, the table's class name, the success
// count, then the failed and the cancelled numbers, each as the row's persistent identifier
// (0 for a row gone when missing rows are tolerated, EExceptionArticleInexistant otherwise);
// read back, the identifiers become numbers of the table of that name in the reading
// context's base ("BaseXi").
class TResultatOperationTableau : public TResultat,
                                  public IResultatOperationTableau,
                                  public IEditionResultatOperationTableau {
    TAV_INTERFACES(TResultatOperationTableau, TResultat, IResultatOperationTableau,
                   IEditionResultatOperationTableau)
    TAV_CLASSE_SERIALISABLE(TResultatOperationTableau, TResultat)
public:
    explicit TResultatOperationTableau(bool AAutoLiberer = true);

    bool EstErreur() override { return !FEchecs.isEmpty(); }
    bool EstAnnulation() override;

    int32_t NombreSucces() override { return FNombreSucces; }
    QList<uint32_t> NumerosEchecs() override { return FEchecs; }
    QList<uint32_t> NumerosAnnules() override { return FAnnules; }
    TXiClientServeur_ *Table() const { return FTable; }
    bool TolererArticlesInexistants() const { return FTolerer; }

    void DefinirTable(TXiClientServeur_ *ATable) override { FTable = ATable; }
    void SetTolererArticlesInexistants(bool ATolerer) override { FTolerer = ATolerer; }
    void AjouterSucces(int32_t ANombre = 1) override { FNombreSucces += ANombre; }
    bool EnregistrerResultat(const TPtr<IResultat> &AResultat, uint32_t ANumero,
                             TypeOptionOperationTableau AOption) override;
    bool EnregistrerException(const std::exception &AException, uint32_t ANumero,
                              TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ResultatFinal(TypeOptionOperationTableau AOption) override;

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    void EcrireNumeros(IFormatter *AFormateur, const QList<uint32_t> &ANumeros) const;
    QList<uint32_t> LireNumeros(IFormatter *AFormateur, const TXiClientServeur_ *ATable) const;

    TXiClientServeur_ *FTable = nullptr;
    QString FNomTable;
    bool FTolerer = false;
    int32_t FNombreSucces = 0;
    QList<uint32_t> FEchecs;
    QList<uint32_t> FAnnules;
};

// The editing interface of a new partial result of class C, missing rows tolerated or not.
template <class C>
TPtr<IEditionResultatOperationTableau>
CreerResultatOperationTableau(bool ATolererArticlesInexistants) {
    const TPtr<C> r = Creer<C>();
    r->SetTolererArticlesInexistants(ATolererArticlesInexistants);
    return TPtr<IEditionResultatOperationTableau>(
        static_cast<IEditionResultatOperationTableau *>(r.get()));
}

// The result interface of a partial result made through its editing interface.
TPtr<IResultat> CommeResultat(const TPtr<IEditionResultatOperationTableau> &AEdition);

#pragma once

#include "data/net/InterfaceListePatcheurs.h"

#include "core/conteneurs/Version.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/services/Resultat.h"
#include "core/systeme/ProduitOrlek.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>

class TBaseXi;

// A set of products in 16 bits: a product whose ordinal is above 15 is in no set.
using TypeProduitsOrlek = uint16_t;
TypeProduitsOrlek ProduitsOrlek(std::initializer_list<TypeProduitOrlek> AProduits);
bool ProduitDans(TypeProduitsOrlek AProduits, TypeProduitOrlek AProduit);

enum TypeOptionApplicationPatch : uint8_t {
    // Also runs, whatever its window, when the file is being converted.
    OAP_SurConversionBase,
    // Runs only while the developer option debug is on.
    OAP_DebugSeulement,
};
// One bit per option, by ordinal.
using TypeOptionsApplicationPatch = uint8_t;
TypeOptionsApplicationPatch
OptionsApplicationPatch(std::initializer_list<TypeOptionApplicationPatch> AOptions);

using TypeProcedurePatch = std::function<void()>;

struct TypePatcheur {
    TypeProduitsOrlek Produits = 0;
    // Empty: no bound.
    TypeVersion VersionMin, VersionMax;
    TypeOptionsApplicationPatch Options = 0;
    TypeProcedurePatch FctPatch;
    // The routine's name, which the abandon of a reading names when it raises.
    QString Nom;
};

// The patches of one reading of one base file, in registration order, chosen by the file's
// product and version and by the conversion mode. The subclass registers them
// (AjouterPatcheurs); each patch reports through AjouterErreur and AjouterBilan.
class TListePatcheursNetBase : public TObjetInterfacable, public IListePatcheursNetBase {
    TAV_INTERFACES(TListePatcheursNetBase, TObjetInterfacable, IListePatcheursNetBase)
    TAV_CLASSE(TListePatcheursNetBase, TObjetInterfacable)
public:
    TListePatcheursNetBase(TBaseXi *ABase, const TypeVersion &AVersion, TypeProduitOrlek AProduit,
                           TypePaysDistribution APays);
    // SetBase, then AjouterPatcheurs: the overrides are the ones called.
    void AfterConstruction() override;

    virtual void SetBase(TBaseXi *ABase) { FBase = ABase; }
    virtual void AjouterPatcheurs() = 0;

    // A patch that raises ends the run: EExceptionAbandonLecture "Patch <name> : <message>".
    void Appliquer(TPtr<IErreur> &AErreurs, bool ASurConversion) override;

    // Empty versions stand for no bound.
    void AjouterPatcheur(TypeProduitsOrlek AProduits, const TypeVersion &AVersionMin,
                         const TypeVersion &AVersionMax, TypeOptionsApplicationPatch AOptions,
                         TypeProcedurePatch AFctPatch, const QString &ANom = QString());
    void AjouterPatcheur(TypeProduitsOrlek AProduits, const TypeVersion &AVersionMax,
                         TypeOptionsApplicationPatch AOptions, TypeProcedurePatch AFctPatch,
                         const QString &ANom = QString()) {
        AjouterPatcheur(AProduits, TypeVersion(), AVersionMax, AOptions, std::move(AFctPatch),
                        ANom);
    }
    void AjouterPatcheur(TypeProduitsOrlek AProduits, TypeOptionsApplicationPatch AOptions,
                         TypeProcedurePatch AFctPatch, const QString &ANom = QString()) {
        AjouterPatcheur(AProduits, TypeVersion(), TypeVersion(), AOptions, std::move(AFctPatch),
                        ANom);
    }

    // For the patches: a message under the list's node (made on the first, titled with the
    // list's class name); nil is ignored.
    void AjouterErreur(const TPtr<IErreur> &AErreur);
    // "<title> - (<n> corrigées, <m> non corrigées)" from the current patch's counters, when
    // either is above 0.
    void AjouterBilan(const QString &ATitre);

    // The guards every patch corrects its rows in. Counted: +1 corrected when ACorrection
    // returns, +1 not corrected when it raises; the exception is dropped and the patch goes
    // on with its next row.
    template <class F> void CorrigerEnComptant(F &&ACorrection) {
        try {
            ACorrection();
            ++FNbCorrigees;
        } catch (const std::exception &) {
            ++FNbNonCorrigees;
        }
    }
    // Uncounted: the exception dropped silently. Answers whether ACorrection returned.
    template <class F> static bool SansEchec(F &&ACorrection) {
        try {
            ACorrection();
            return true;
        } catch (const std::exception &) {
            return false;
        }
    }
    // The counts of an array operation's result, added to the counters; false (nothing
    // added) when the result does not give them.
    bool CompterResultatTableau(const TPtr<IResultat> &AResultat);

    // Whether the patch runs for this base, by the selection rule.
    bool Selectionne(const TypePatcheur &APatcheur, bool ASurConversion) const;

    const QList<TypePatcheur> &Patcheurs() const { return FPatcheurs; }
    TBaseXi *Base() const { return FBase; }
    const TypeVersion &VersionBase() const { return FVersionBase; }
    TypeProduitOrlek Produit() const { return FProduit; }
    TypePaysDistribution PaysDistribution() const { return FPaysDistribution; }

    // The rows the running patch corrected and failed to correct; 0 before each patch.
    uint32_t FNbCorrigees = 0, FNbNonCorrigees = 0;

protected:
    void SetProduit(TypeProduitOrlek AProduit) { FProduit = AProduit; }
    // The list's message node, which the verifier checks a patch reruns report into.
    TPtr<IErreur> &Erreurs() { return FErreurs; }
    // The text an exception carries, the system's own or the standard one.
    static QString MessageDe(const std::exception &AException);

private:
    TBaseXi *FBase = nullptr;
    QList<TypePatcheur> FPatcheurs;
    TypeVersion FVersionBase;
    TypeProduitOrlek FProduit;
    TypePaysDistribution FPaysDistribution;
    TPtr<IErreur> FErreurs;
};

#pragma once

#include "stored/base/NetBaseVuz.h"

#include "core/conteneurs/Version.h"
#include "core/systeme/ProduitOrlek.h"

#include <QString>

#include <cstdint>

class TCheminEvenement;
class TClasseNetFormatter;
class TPublisher;

// The reason of a version check that the program decides on: reading a file.
constexpr uint8_t RaisonControleVersionLectureFichier = 1;

// The school base of this program on its file: it refuses the files of releases it cannot
// read before any table is read, sending the user to the older release that converts them;
// gives every transaction level the information that makes the calculated caches again on a
// rollback; once a base is read, runs the copy of the users base's groups; and, when the
// property block's base identifier changes, has the external files take their configuration
// again.
class TNetBaseClientServeurVuz : public TNetBaseVuz {
    TAV_CLASSE(TNetBaseClientServeurVuz, TNetBaseVuz)
public:
    TNetBaseClientServeurVuz();
    void Destroy() override;

    void AffecterBaseXi(TBaseXi *ABaseXi) override;
    // The base's file, kept by the base until it goes (closed and let go first), with the
    // stored parts made so far.
    void PrendreFichier(const TPtr<IFichierNetBase> &AFichier);

    // The class that reads the file is the one the formatter list recognises in the base's
    // file; without a file or a list, none.
    int32_t ControlerVersionAvantLecture(TPtr<IErreur> &AResultat, uint8_t ARaison,
                                         const TypeVersion &AVersionFichier,
                                         TypeProduitOrlek AProduit) override;
    // 1 accepted, -1 refused with its message in AResultat, 0 no decision; never raises.
    // Without application information, no decision.
    int32_t ControlerVersion(TPtr<IErreur> &AResultat, uint8_t ARaison,
                             const TClasseNetFormatter *AClasse, const TypeVersion &AVersionFichier,
                             TypeProduitOrlek AProduit);

    // The maker's pages of the older releases of AProduit (this product or the sibling one,
    // Dorvane) and its site: machine settings "AdresseVersionsAnterieuresTav",
    // "AdresseVersionsAnterieuresDorvane" and "AdresseSiteEditeur", empty when unset.
    static QString AdresseVersionsAnterieures(TypeProduitOrlek AProduit);
    static QString AdresseSiteEditeur();

private:
    void SurEvenementClientServeur(TNetBase *ABase, TypeEvenementNetBase AEvenement);
    void SurChangementIdentificateur(TPublisher *AEmetteur, const TCheminEvenement &AEvenement,
                                     const void *AArgument);
    void AbonnerIdentificateur(bool AAbonner);
    void DesabonnerEvenements();
    // Publication mode 0 outside a reading, or state 20, and a users base.
    bool CopieGroupesDue() const;

    TPtr<IFichierNetBase> FFichier;
    bool FAbonneEvenements = false;
    bool FAbonneIdentificateur = false;
    int32_t FPlaceChampsCalcules = -1;
};

#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/DossierSpecial.h"
#include "core/xml/DomXml.h"

#include <array>

// The object that reads and writes the application's parameter file of one special-folder
// level: an XML document rooted at "ROOT" whose top-level elements are the sections of the
// program's parts, each stamped with its format version (attribute "VERSION"). Implemented
// by TPersistanceParametresApplicatif (core/application/PersistanceParametresApplicatif.h),
// which says when the file is read, written and locked.
struct IPersistanceParametresApplicatif : IInterface {
    TAV_GUID("{82CD5F7D-0452-4735-A581-B3FB0563599B}")
    virtual TPtr<IDocumentXml> GetDocument() = 0;
    virtual int32_t GetVersion() = 0;
    // The last reading found a file that was no parameter document.
    virtual bool GetCorrompu() = 0;
    // True when the file was written (its folder created when missing).
    virtual bool EcrireFichier() = 0;
    // True when the file was read.
    virtual bool LireFichier() = 0;
    virtual TPtr<IElementXml> GetNodeRoot() = 0;
    // The section ANom: true when it exists, with its version (0 without one); AModele tells
    // whether the document is a model recovered from an earlier version rather than the
    // user's own file.
    virtual bool AtteindreNoeud(const QString &ANom, TPtr<IElementXml> &ANoeud, bool &AModele,
                                int32_t &AVersion) = 0;
    // The section ANom stamped with AVersion: made when missing, made anew (empty, in the
    // same place) with ARecreer.
    virtual TPtr<IElementXml> AjouterNoeud(const QString &ANom, int32_t AVersion,
                                           bool ARecreer) = 0;
    // An empty document in memory; the file is left as it is.
    virtual void ReInitialiserDocument() = 0;
    virtual void EffacerStatutCorrompu() = 0;
    virtual TypeNiveauDossierSpecial GetNiveauDossierSpecial() = 0;
};

// The parameter files of the application, one per special-folder level.
struct IListePersistanceParametresApplicatif : IInterface {
    TAV_GUID("{B2EA519B-0992-4FCB-A983-1B7EDE147D27}")
    // Empty when no object is registered for that level.
    virtual TPtr<IPersistanceParametresApplicatif>
    GetPersistance(TypeNiveauDossierSpecial ANiveau) = 0;
    // Under the level the object reports; a second object for a level raises EListError
    // ("Doublons non autorisés") and the first stays.
    virtual void Ajouter(const TPtr<IPersistanceParametresApplicatif> &APersistance) = 0;
};

class TListePersistanceParametresApplicatif : public TObjetInterfacable,
                                              public IListePersistanceParametresApplicatif {
    TAV_INTERFACES(TListePersistanceParametresApplicatif, TObjetInterfacable,
                   IListePersistanceParametresApplicatif)
public:
    TListePersistanceParametresApplicatif();

    TPtr<IPersistanceParametresApplicatif>
    GetPersistance(TypeNiveauDossierSpecial ANiveau) override;
    void Ajouter(const TPtr<IPersistanceParametresApplicatif> &APersistance) override;
    void Destroy() override;

private:
    std::array<TPtr<IPersistanceParametresApplicatif>, NDS_AppliVersionnee + 1> FPersistances;
};

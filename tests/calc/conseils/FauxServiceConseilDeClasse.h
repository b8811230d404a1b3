/*
 * Replaces the class-council service within a test base. Installer registers the object under the
 * service's IID and also returns it, so that the test can set its switches, which are read on each
 * call and may change between two steps. Resources are attached to the council's course, so the
 * calls that add or remove one first translate the council number into a course number.
 */
#pragma once

// A class-council service that writes the rows as the real one does, for the tests of the
// council calculations; Lever makes CreerSurModele raise once its row is written, and the
// resources of Refusees are refused by AjouterRessourceEx.

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceConseilDeClasse.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <set>

class TFauxServiceConseilDeClasse : public TObjetInterfacable, public IServiceConseilDeClasse {
    TAV_INTERFACES(TFauxServiceConseilDeClasse, TObjetInterfacable, IServiceConseilDeClasse)
public:
    explicit TFauxServiceConseilDeClasse(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}

    bool Lever = false;
    // Resource numbers without their genre: 3 refuses teacher 3 and class 3 alike.
    std::set<uint32_t> Refusees;

    static TPtr<TFauxServiceConseilDeClasse> Installer(TBaseViVur &ABase) {
        TPtr<TFauxServiceConseilDeClasse> f = Creer<TFauxServiceConseilDeClasse>(ABase);
        ABase.DictionnaireExtensions().AjouterExtension(
            IServiceConseilDeClasse::IID,
            TPtr<IInterface>(static_cast<IServiceConseilDeClasse *>(f.get())));
        return f;
    }

    void CreerSurModele(TypeConseilDeClasse &AConseil, uint32_t &ANumeroCree) override {
        // The row and ANumeroCree are both written before the exception, so the caller meets a
        // failure that leaves something to undo.
        ANumeroCree = FBase.XiConseilDeClasse->Creer(AConseil);
        if (Lever) throw EEtapeRefusee(QStringLiteral("création refusée"));
    }
    TypeResultatsModificationConseil
    AjouterRessourceEx(uint32_t AConseil, TypeGenreRessourceEx AGenre, uint32_t ARessource,
                       bool AObligatoire, const TypeOptionsModificationConseil &) override {
        // Decided before any write, so a refused resource leaves no relation behind.
        if (Refusees.contains(ARessource)) return {rmcKO};
        // No search for an existing link: adding the same resource twice creates two relations,
        // and SupprimerRessourceEx removes both.
        TypeRelationCoursRessource l = FBase.XiRelationCoursRessource->Defaut();
        l.NumeroCours = FBase.XiConseilDeClasse->GetNumeroCours(AConseil);
        l.NumeroRessource = ARessource;
        l.GenreRessource = GenreRessourceDeGenreEx(AGenre);
        l.DomaineRelation = DomainePlein;
        l.RessourceObligatoire = AObligatoire;
        FBase.XiRelationCoursRessource->Creer(l);
        return {rmcOK};
    }
    void SupprimerRessourceEx(uint32_t AConseil, TypeGenreRessourceEx AGenre,
                              uint32_t ARessource) override {
        const uint32_t cours = FBase.XiConseilDeClasse->GetNumeroCours(AConseil);
        TCardinalDynArray relations;
        for (uint32_t n : FBase.XiRelationCoursRessource->RelationsDuCoursDeGenre(
                 cours, GenreRessourceDeGenreEx(AGenre)))
            if (FBase.XiRelationCoursRessource->GetExistant(n).NumeroRessource == ARessource)
                relations.append(n);
        // The matching numbers are gathered first and deleted in one call, so the list being
        // walked does not change under the loop. A resource that is not attached causes no
        // deletion.
        if (!relations.isEmpty()) FBase.XiRelationCoursRessource->SupprimerNumeros(relations);
    }
    void SupprimerMaintiensDeCoursSousConseil(uint32_t, bool) override {}

private:
    // Held by reference: the base must outlive the calls made to the service.
    TBaseViVur &FBase;
};

/*
 * Calls to the violation service become direct writes to the violation and violation-course
 * relation tables of the base. Each operation passes the refusal test first, then writes, then
 * moves the counters, so a call that raises midway leaves the counters as they were. Changes and
 * deletions also check that the row exists before touching it. The parent numbers of a relation
 * are worked out again from the course table each time it is stored, whatever the caller had put
 * there.
 */
#pragma once

// A stand-in of the violation service on the base's real tables, for the tests of the
// calculation: what the service does (existence checks, the parent fields filled from the
// course table, a violation deleted with its relations), without its proxy. It counts the
// bytes of the rows it is sent and can be told to refuse an operation.

#include "calc/contrats/ServiceViolation.h"

#include "data/tables/coeur/CustomXi.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

#include <QString>

#include <stdexcept>

class TFauxServiceViolation : public TObjetInterfacable, public IServiceViolation {
    TAV_INTERFACES(TFauxServiceViolation, TObjetInterfacable, IServiceViolation)
public:
    explicit TFauxServiceViolation(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    // The operation (by name) that raises before it writes anything; empty: none.
    QString Refuser;
    // Bytes of the violation rows created or rewritten.
    int64_t OctetsViolations = 0;
    // Successful operations, not rows: ToutSupprimer adds 1 however many rows it deletes. Relation
    // writes count here but add nothing to OctetsViolations.
    int32_t Ecritures = 0;

    // The concrete type is returned so that a test can set Refuser and read the counters, while
    // other code finds the same object through its interface.
    static TPtr<TFauxServiceViolation> Installer(TBaseViVur &ABase) {
        TPtr<TFauxServiceViolation> f = Creer<TFauxServiceViolation>(ABase);
        ABase.DictionnaireExtensions().AjouterExtension(
            IServiceViolation::IID, TPtr<IInterface>(static_cast<IServiceViolation *>(f.get())));
        return f;
    }

    void CreerSurModele(TypeViolation &AViolation, uint32_t &ANumeroCree) override {
        Verifier(u"CreerSurModele");
        ANumeroCree = FBase.XiViolation->Creer(AViolation);
        // sizeof is the fixed size of the record, so two creations and one change add three times
        // that size, whatever the rows contain.
        OctetsViolations += int64_t(sizeof(TypeViolation));
        ++Ecritures;
    }
    void CreerRelationCoursSurModele(TypeRelationViolationCours &ARelation,
                                     uint32_t &ANumeroCree) override {
        Verifier(u"CreerRelationCoursSurModele");
        // ARelation is the caller's own record, so the parents filled in here are visible to it
        // after the call.
        CompleterPeres(ARelation);
        ANumeroCree = FBase.XiRelationViolationCours->Creer(ARelation);
        ++Ecritures;
    }
    void ModifierSurModele(uint32_t ANumeroViolation, TypeViolation &AViolation) override {
        Verifier(u"ModifierSurModele");
        FBase.XiViolation->VerifierExistence(ANumeroViolation, false);
        FBase.XiViolation->Modifier(ANumeroViolation, AViolation);
        OctetsViolations += int64_t(sizeof(TypeViolation));
        ++Ecritures;
    }
    void ModifierRelationCoursSurModele(uint32_t ANumero,
                                        TypeRelationViolationCours &ARelation) override {
        Verifier(u"ModifierRelationCoursSurModele");
        FBase.XiRelationViolationCours->VerifierExistence(ANumero, false);
        CompleterPeres(ARelation);
        FBase.XiRelationViolationCours->Modifier(ANumero, ARelation);
        ++Ecritures;
    }
    void SupprimerRelationCours(uint32_t ANumero) override {
        Verifier(u"SupprimerRelationCours");
        FBase.XiRelationViolationCours->VerifierExistence(ANumero, false);
        FBase.XiRelationViolationCours->Supprimer({ANumero});
        ++Ecritures;
    }
    void Supprimer(uint32_t ANumeroViolation) override {
        Verifier(u"Supprimer");
        FBase.XiViolation->VerifierExistence(ANumeroViolation, false);
        // The relations go before their violation, so that none is left naming a deleted row.
        for (uint32_t r : FBase.XiRelationViolationCours->RelationsDeViolation(ANumeroViolation))
            FBase.XiRelationViolationCours->Supprimer({r});
        FBase.XiViolation->Supprimer({ANumeroViolation});
        ++Ecritures;
    }
    void ToutSupprimer() override {
        Verifier(u"ToutSupprimer");
        for (uint32_t r : FBase.XiRelationViolationCours->TousLesNumeros())
            FBase.XiRelationViolationCours->Supprimer({r});
        for (uint32_t v : FBase.XiViolation->TousLesNumeros()) FBase.XiViolation->Supprimer({v});
        ++Ecritures;
    }

private:
    TBaseViVur &FBase;

    void Verifier(QStringView AOperation) const {
        // The match is on the exact name. No operation has an empty name, so an empty Refuser
        // refuses nothing.
        if (Refuser == AOperation) throw std::runtime_error("refus du faux service");
    }
    uint32_t Pere(uint32_t ACours) const {
        const TypeCours c = FBase.XiCours->GetExistant(ACours);
        // A course that is not a child, or a child with parent number 0, stands as its own parent:
        // child 12 of course 7 gives 7, simple course 9 gives 9.
        return c.Parente == CoursFils && c.NumeroCoursPere ? c.NumeroCoursPere : ACours;
    }
    void CompleterPeres(TypeRelationViolationCours &ARelation) const {
        ARelation.FNumeroCoursPere = Pere(ARelation.FNumeroCours);
        // Without an accomplice (number 0) there is no course to look up, and its parent field
        // stays as the caller set it.
        if (ARelation.FContribution.FNumeroCompliceEsclave)
            ARelation.FContribution.FNumeroPereDeCompliceEsclave =
                Pere(ARelation.FContribution.FNumeroCompliceEsclave);
    }
};

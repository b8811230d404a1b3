/*
 * Fakes two pupil services so that a deletion can be followed call by call and stopped at a chosen
 * one. Both fakes hold a pointer to a TJournalEleves; when they share one, the calls to both
 * appear in a single order. Each method passes its label to the journal first and touches the
 * table only if Noter returns, so a refused call is recorded but changes no row.
 */
#pragma once

// The pupil services that the reference lists' deletions call, faked over the tables: each
// call is named in a journal, where a test makes one of them refuse.

#include "services/contrats/ServiceEleveGEPDirect.h"
#include "services/support/FauxServiceClasse.h"

#include "verify/contrats/ServiceEleve.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/eleves/EleveGEP.h"

#include "core/socle/Exceptions.h"

#include <QStringList>

#include <span>

// Every call named in Appels; the one named Echec refuses.
struct TJournalEleves {
    QStringList Appels;
    // Must match a label exactly, accents included, for instance précédent or ville de naissance;
    // with a label that no method uses, nothing refuses.
    QString Echec;
    // The call is added before the comparison, so the refused one is already the last entry of
    // Appels when the exception leaves.
    void Noter(const QString &AAppel) {
        Appels.append(AAppel);
        if (AAppel == Echec) throw Exception(QStringLiteral("refusé : ") + AAppel);
    }
};

TAV_FAUX_SERVICE(TFauxServiceEleveBase, IServiceEleve)
// The pupils' fields written on the table.
class TFauxServiceEleve : public TFauxServiceEleveBase {
    TAV_CLASSE(TFauxServiceEleve, TFauxServiceEleveBase)
public:
    using TFauxServiceEleveBase::TFauxServiceEleveBase;
    // Not owned; it must be set before the first call, since each method goes through it.
    TJournalEleves *Journal = nullptr;
    // The option for errors is ignored here and in the table methods below: a refusal leaves as an
    // exception, whatever the option.
    TPtr<IResultat> ModifierStatutEleveScolariteActiveTableau(std::span<const uint32_t> A,
                                                              uint32_t AStatut,
                                                              TypeOptionOperationTableau) override {
        return Ecrire(QStringLiteral("actif"), A,
                      [&](TypeEleve &E) { E.ScolariteActive.NumeroStatutEleve = AStatut; });
    }
    TPtr<IResultat>
    ModifierStatutEleveScolaritePrecedenteTableau(std::span<const uint32_t> A, uint32_t AStatut,
                                                  TypeOptionOperationTableau) override {
        // The previous schooling has its own status number, apart from the active one, hence a
        // separate label.
        return Ecrire(QStringLiteral("précédent"), A,
                      [&](TypeEleve &E) { E.ScolaritePrecedente.NumeroStatutEleve = AStatut; });
    }
    TPtr<IResultat> ModifierProvenanceTableau(std::span<const uint32_t> A, uint32_t AProvenance,
                                              TypeOptionOperationTableau) override {
        return Ecrire(QStringLiteral("provenance"), A,
                      [&](TypeEleve &E) { E.NumeroProvenance = AProvenance; });
    }
    TPtr<IResultat> ModifierMutuelleTableau(std::span<const uint32_t> A, uint32_t AMutuelle,
                                            TypeOptionOperationTableau) override {
        return Ecrire(QStringLiteral("mutuelle"), A,
                      [&](TypeEleve &E) { E.NumeroMutuelle = AMutuelle; });
    }
    TPtr<IResultat>
    ModifierRaisonNonCotisationMutuelleTableau(std::span<const uint32_t> A, uint32_t ARaison,
                                               TypeOptionOperationTableau) override {
        return Ecrire(QStringLiteral("raison"), A,
                      [&](TypeEleve &E) { E.NumeroRaisonNonCotisationMutuelle = ARaison; });
    }
    TPtr<IResultat> ModifierVilleNaissanceTableau(std::span<const uint32_t> A, uint32_t AVille,
                                                  TypeOptionOperationTableau) override {
        return Ecrire(QStringLiteral("ville de naissance"), A,
                      [&](TypeEleve &E) { E.InfoNaissance.NumeroVilleNaissance = AVille; });
    }
    TPtr<IResultat> ModifierPaysNationaliteTableau(std::span<const uint32_t> A, uint32_t APays,
                                                   TypeOptionOperationTableau) override {
        return Ecrire(QStringLiteral("nationalité"), A,
                      [&](TypeEleve &E) { E.InfoNaissance.NumeroPaysNat = APays; });
    }
    TPtr<IResultat> ModifierPaysNaissanceTableau(std::span<const uint32_t> A, uint32_t APays,
                                                 TypeOptionOperationTableau) override {
        return Ecrire(QStringLiteral("pays de naissance"), A,
                      [&](TypeEleve &E) { E.InfoNaissance.NumeroPaysNaissance = APays; });
    }

private:
    // Shared path of the table methods: note the call, then apply AChanger to the row of each
    // number in A. An empty A is still noted but changes no row. The result is a null pointer, so
    // a caller gets no report from it.
    template <class F>
    TPtr<IResultat> Ecrire(const QString &AAppel, std::span<const uint32_t> A, F AChanger) {
        Journal->Noter(AAppel);
        for (const uint32_t n : A) ModifierArticle(*BaseViVur()->XiEleve, n, AChanger);
        return nullptr;
    }
};

TAV_FAUX_SERVICE(TFauxServiceEleveGEPBase, IServiceEleveGEPDirect)
class TFauxServiceEleveGEP : public TFauxServiceEleveGEPBase {
    TAV_CLASSE(TFauxServiceEleveGEP, TFauxServiceEleveGEPBase)
public:
    using TFauxServiceEleveGEPBase::TFauxServiceEleveGEPBase;
    TJournalEleves *Journal = nullptr;
    // Same order as in Ecrire: when the label importé is refused, the national pupil's row stays
    // as it was.
    void ModifierSurModele(uint32_t ANumero, TypeEleveGEP &AEleve) override {
        Journal->Noter(QStringLiteral("importé"));
        BaseViVur()->XiEleveGEP->Modifier(ANumero, AEleve);
    }
};

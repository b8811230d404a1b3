/*
 * Provides one object that answers for six services on a test base, so that code calling them can
 * be tested by its effects on the tables and by the order of its calls. Installer creates the
 * object and registers it in the base's extension dictionary under each interface, after which the
 * code under test can find it there. A test sets the public fields to choose refusals and answers,
 * runs the code, then reads Appels. Operations that are not simulated return empty results, and
 * locking and unlocking leave no entry.
 */
#pragma once

// Stand-ins of the services the course verifier's corrections call: deletions write the
// tables directly, the frequency service stores the domains and reports the courses named
// in Depositionnes, the subject service answers MatiereNonDesignee, the class service makes a
// class of the test base (the base must be one); every call is noted. Registered
// with Installer, never by the program.

#include "calc/contrats/ServicesCoursAnnexes.h"
#include "calc/contrats/ServicesVerificationCours.h"

#include "school/BaseEcoleEssai.h"

#include "calc/contrats/ExceptionsServices.h"
#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationCours.h"
#include "school/parametres/ParametresAnnee.h"

#include <QStringList>

// The interface list appears three times: here, in the macro below and in Installer. A service
// added to one has to be added to the others to be both implemented and found.
class TFauxServicesVerification : public TObjetInterfacable,
                                  public IServiceCoursVerificateur,
                                  public IServiceSuppressionConseilDeClasse,
                                  public IServiceCoursConseilDeClasse,
                                  public IServiceGestionFrequences,
                                  public IServiceMatiereNonDesignee,
                                  public IServiceCreationClasse {
    TAV_INTERFACES(TFauxServicesVerification, TObjetInterfacable, IServiceCoursVerificateur,
                   IServiceSuppressionConseilDeClasse, IServiceCoursConseilDeClasse,
                   IServiceGestionFrequences, IServiceMatiereNonDesignee, IServiceCreationClasse)
public:
    // The base is held by reference and not owned, so it must outlive each use of this object.
    explicit TFauxServicesVerification(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}

    // One entry per noted call, in call order, as the operation name, a space and a number, such
    // as "Depositionner 12". Nothing here empties the list, so a test that checks one step among
    // several clears it first.
    QStringList Appels;
    // Courses whose deletion raises.
    TCardinalDynArray Refuses;
    // What the frequency service reports as unplaced.
    TCardinalDynArray Depositionnes;
    // The subject named as not designated.
    uint32_t MatiereNonDesignee = 0;
    // How many removals of a distribution mode are refused before one is granted.
    int32_t RefusModeRepartition = 0;

    // The returned pointer is the same object as the registered one, so fields can still be
    // changed and Appels read after registration.
    static TPtr<TFauxServicesVerification> Installer(TBaseViVur &ABase) {
        TPtr<TFauxServicesVerification> f = Creer<TFauxServicesVerification>(ABase);
        auto &d = ABase.DictionnaireExtensions();
        // Each registration first casts to the interface its IID names. With several interfaces in
        // one object, each has its own subobject, and going straight to IInterface would not say
        // which one is meant.
        d.AjouterExtension(IServiceCoursVerificateur::IID,
                           TPtr<IInterface>(static_cast<IServiceCoursVerificateur *>(f.get())));
        d.AjouterExtension(
            IServiceSuppressionConseilDeClasse::IID,
            TPtr<IInterface>(static_cast<IServiceSuppressionConseilDeClasse *>(f.get())));
        d.AjouterExtension(IServiceCoursConseilDeClasse::IID,
                           TPtr<IInterface>(static_cast<IServiceCoursConseilDeClasse *>(f.get())));
        d.AjouterExtension(IServiceGestionFrequences::IID,
                           TPtr<IInterface>(static_cast<IServiceGestionFrequences *>(f.get())));
        d.AjouterExtension(IServiceMatiereNonDesignee::IID,
                           TPtr<IInterface>(static_cast<IServiceMatiereNonDesignee *>(f.get())));
        d.AjouterExtension(IServiceCreationClasse::IID,
                           TPtr<IInterface>(static_cast<IServiceCreationClasse *>(f.get())));
        return f;
    }

    void SupprimerCours(const TypeDateEffet &, uint32_t ANumeroCours, uint32_t) override {
        // Noted before the refusal check, so a refused deletion appears in Appels too.
        Noter(QStringLiteral("SupprimerCours"), ANumeroCours);
        // Raised before any table is touched: the course and its children remain intact.
        if (Refuses.contains(ANumeroCours)) throw EEtapeRefusee(QStringLiteral("cours verrouillé"));
        // Children go before their parent. Deleting course 5 with children 6 and 7 removes 6, 7
        // and then 5, yet notes only "SupprimerCours 5". A course without children skips the loop.
        for (uint32_t f : FBase.XiCours->CoursFilsDe(ANumeroCours))
            FBase.XiCours->SupprimerNumero(f);
        FBase.XiCours->SupprimerNumero(ANumeroCours);
    }
    TCardinalDynArray TransformerFilsEnCoursSimples(uint32_t ANumeroPere,
                                                    TCardinalDynArray &ACoursResultants) override {
        Noter(QStringLiteral("TransformerFilsEnCoursSimples"), ANumeroPere);
        // The children are listed but not altered: they stay attached to their parent in the
        // table. The caller's array is replaced, not extended, and the returned array is empty.
        ACoursResultants = FBase.XiCours->CoursFilsDe(ANumeroPere);
        return {};
    }
    bool SupprimerModeRepartition(const TypeDateEffet &, uint32_t ANumeroPere,
                                  const TypeDomaine &) override {
        Noter(QStringLiteral("SupprimerModeRepartition"), ANumeroPere);
        // Counts down the refusals. Starting at 2, the first two calls return false and bring it
        // to 1 and then 0; the third and later ones return true. A negative value behaves like
        // zero.
        if (RefusModeRepartition <= 0) return true;
        --RefusModeRepartition;
        return false;
    }
    void Supprimer(uint32_t ANumeroConseil) override {
        Noter(QStringLiteral("SupprimerConseil"), ANumeroConseil);
        // The course number is read before the council is deleted, since it is looked up through
        // the council. Zero means no course is attached. The course is then removed directly, so
        // Refuses is not consulted and no "SupprimerCours" entry is added.
        const uint32_t cours = FBase.XiConseilDeClasse->GetNumeroCours(ANumeroConseil);
        FBase.XiConseilDeClasse->SupprimerNumero(ANumeroConseil);
        if (cours) FBase.XiCours->SupprimerNumero(cours);
    }
    // Leaves a trace in Appels only; the course keeps its place in the base, as it does with
    // Placer.
    void Depositionner(uint32_t ANumeroCours, bool) override {
        Noter(QStringLiteral("Depositionner"), ANumeroCours);
    }
    void Placer(uint32_t ANumeroCours, TypeEtatCours, uint32_t, uint32_t, bool) override {
        Noter(QStringLiteral("Placer"), ANumeroCours);
    }
    TPtr<IResultat> DepositionnerTableau(std::span<const uint32_t> ATableauCours, bool,
                                         TypeOptionOperationTableau) override {
        // One entry per course, under the same name as the single call, so Appels does not tell
        // the two forms apart. An empty list leaves no entry.
        for (uint32_t c : ATableauCours) Noter(QStringLiteral("Depositionner"), c);
        return {};
    }
    void Deverrouiller(uint32_t) override {}
    void Verrouiller(uint32_t) override {}
    TPtr<IResultat> DeverrouillerTableau(std::span<const uint32_t>,
                                         TypeOptionOperationTableau) override {
        return {};
    }
    TPtr<IResultat> VerrouillerTableau(std::span<const uint32_t>,
                                       TypeOptionOperationTableau) override {
        return {};
    }
    void AffecterDomainesFrequences(const TypeDateEffet &, const TypeDomaine &ADomaineQz1,
                                    const TypeDomaine &ADomaineQz2, bool,
                                    TCardinalDynArray &ACoursDepositionnes) override {
        // No single course is concerned, so the number noted is 0.
        Noter(QStringLiteral("AffecterDomainesFrequences"), 0);
        // Only the two fortnightly domains are stored; the weekly one is left as it was, unlike in
        // the next method.
        FBase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, ADomaineQz1);
        FBase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, ADomaineQz2);
        // The list comes from the test and is not worked out from the domains. It replaces
        // whatever the caller's array held.
        ACoursDepositionnes = Depositionnes;
    }
    void AffecterDomainesFrequencesEtHebdomadaire(const TypeDateEffet &,
                                                  const TypeDomaine &ADomaineHebdomadaire,
                                                  const TypeDomaine &ADomaineQz1,
                                                  const TypeDomaine &ADomaineQz2, bool,
                                                  TCardinalDynArray &ACoursDepositionnes) override {
        Noter(QStringLiteral("AffecterDomainesFrequencesEtHebdomadaire"), 0);
        FBase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, ADomaineHebdomadaire);
        FBase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, ADomaineQz1);
        FBase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, ADomaineQz2);
        ACoursDepositionnes = Depositionnes;
    }
    void MajDomainesFrequencesApresModifCyclesFeries(const TypeDateEffet &, const TypeDomaine &,
                                                     const TypeDomaine &, bool, bool,
                                                     bool &ADesCoursDepositionnes) override {
        Noter(QStringLiteral("MajDomainesFrequencesApresModifCyclesFeries"), 0);
        // Stores no domain and reports no unplaced course, even when Depositionnes is filled.
        ADesCoursDepositionnes = false;
    }

    uint32_t ChercherOuCreerNonDesignee() override {
        // The number noted is the answer itself. Nothing is looked up or created, so the test must
        // set a number that exists in its base if the caller goes on to use it.
        Noter(QStringLiteral("ChercherOuCreerNonDesignee"), MatiereNonDesignee);
        return MatiereNonDesignee;
    }

    uint32_t CreerClasse(const QString &ANom) override {
        // The cast is not checked at run time. The entry is written after the creation, because
        // the number to note exists only then; if the creation throws, Appels gets nothing.
        const uint32_t n = static_cast<TBaseEcoleEssai &>(FBase).CreerClasse(ANom);
        Noter(QStringLiteral("CreerClasse"), n);
        return n;
    }

private:
    TBaseViVur &FBase;
    // Expected entries in tests must match this format exactly: Noter("Placer", 12) gives "Placer
    // 12".
    void Noter(const QString &AOperation, uint32_t ANumero) {
        Appels.append(AOperation + u' ' + QString::number(ANumero));
    }
};

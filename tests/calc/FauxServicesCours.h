/*
 * Course operations become immediate writes to the tables of the base, and a log of calls that
 * tests can read. A typical change reads the row, alters a few fields, writes it back and ends
 * with Noter, which logs the call, runs the test's callback and may raise. A raise at that point
 * therefore comes after the write and undoes nothing itself. Copies of courses all go through
 * CopieNonPlacee, which attaches resources with Relation. One object serves all the interfaces, so
 * they share the same log, refusals and lock depths.
 */
#pragma once

// Stand-ins of the course services the calculation calls, for the tests of the calculation
// and of the solvers: each writes the course and relation rows directly (no rule, no
// check), records its calls and can be told to refuse or to raise. Registered in the base's
// extension dictionary by Installer; never by the program.

#include "calc/ServiceCoursNonSimule.h"
#include "calc/ServiceSubstitutNonSimule.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/contrats/ServiceCoursLocal.h"
#include "calc/contrats/ServiceEvaluationSubstitut.h"
#include "calc/contrats/ServiceParametresConfiguration.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/contrats/ServicesCoursAnnexes.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/ValeursPlaces.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationCours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesSubstituts.h"

#include <QStringList>

#include <functional>
#include <vector>

class TFauxServicesCours : public TObjetInterfacable,
                           public TServiceCoursNonSimule,
                           public TServiceSubstitutNonSimule,
                           public IServiceCoursLocal,
                           public IServiceCoursBasNiveau,
                           public IServiceParametresConfiguration,
                           public IServiceCorrectionCoursDirect,
                           public IServiceEvaluationSubstitut {
    TAV_INTERFACES(TFauxServicesCours, TObjetInterfacable, IServiceCours, IServiceSubstitut,
                   IServiceCoursLocal, IServiceCoursBasNiveau, IServiceParametresConfiguration,
                   IServiceCorrectionCoursDirect, IServiceEvaluationSubstitut)
public:
    explicit TFauxServicesCours(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    // The calls, one line each: the operation's name and its course.
    QStringList Appels;
    // Courses whose unplacing and placing are refused.
    TCardinalDynArray Refuses;
    // The operation (by name) that raises EEtapeRefusee once it has done its writes.
    QString LeverDans;
    // Called with each call's line, as it is noted: what a test looks at while it runs.
    std::function<void(const QString &AAppel)> AChaqueAppel;
    // The depths of the locks a placement run holds: 0 once it has released them.
    int32_t VerrouAnnulations = 0;
    // These depths are plain counters with no floor: a release without its lock gives a negative
    // value, which a test can see as well as a lock left held.
    int32_t VerrouCoEnseignement = 0;
    int32_t VerrouCompactage = 0;
    // Called at the end of each substitute evaluation, for what a test adds to it.
    std::function<void(uint32_t ACours, TValeursPlaces &, TDiagnostics *, TypeDomaine)>
        EvaluationEnPlus;

    // Registers every interface of the fake in the base.
    static TPtr<TFauxServicesCours> Installer(TBaseViVur &ABase) {
        // A single object is registered under every IID. Each cast selects the base that matches
        // the IID before the pointer is held as an IInterface, so a new interface needs both its
        // place in the class and its own registration here.
        TPtr<TFauxServicesCours> f = Creer<TFauxServicesCours>(ABase);
        auto &d = ABase.DictionnaireExtensions();
        d.AjouterExtension(IServiceCours::IID,
                           TPtr<IInterface>(static_cast<IServiceCours *>(f.get())));
        d.AjouterExtension(IServiceSubstitut::IID,
                           TPtr<IInterface>(static_cast<IServiceSubstitut *>(f.get())));
        d.AjouterExtension(IServiceCoursLocal::IID,
                           TPtr<IInterface>(static_cast<IServiceCoursLocal *>(f.get())));
        d.AjouterExtension(IServiceCoursBasNiveau::IID,
                           TPtr<IInterface>(static_cast<IServiceCoursBasNiveau *>(f.get())));
        d.AjouterExtension(
            IServiceParametresConfiguration::IID,
            TPtr<IInterface>(static_cast<IServiceParametresConfiguration *>(f.get())));
        d.AjouterExtension(IServiceCorrectionCoursDirect::IID,
                           TPtr<IInterface>(static_cast<IServiceCorrectionCoursDirect *>(f.get())));
        d.AjouterExtension(IServiceEvaluationSubstitut::IID,
                           TPtr<IInterface>(static_cast<IServiceEvaluationSubstitut *>(f.get())));
        // The concrete pointer gives the test access to the log and the settings, which the
        // interfaces do not expose.
        return f;
    }

    // --- IServiceCours ---
    // The courses of the last violation update asked, in the order given.
    std::vector<uint32_t> CoursMisAJour;
    void MettreAJourViolations(std::span<const uint32_t> AListeCours, const TypeDomaine &, uint32_t,
                               TypeModeAuto) override {
        // The numbers are copied because a span does not own them and the caller's list may be
        // gone when the test looks. No violation is computed; an empty list is logged with course
        // 0.
        CoursMisAJour.assign(AListeCours.begin(), AListeCours.end());
        Noter(QStringLiteral("MettreAJourViolations"), AListeCours.empty() ? 0 : AListeCours[0]);
    }
    TypeRefusMultiple Deposer(const TypeDateEffet &ADateEffet, std::span<const uint32_t> ACours,
                              TypeDomaine ADomaine,
                              const TypeOptionsDeposeCours &AOptions) override {
        // Each course goes through DeposerCours, so the log has one line per course unplaced and
        // none for Deposer itself. A refusal does not stop the loop: with courses 12, 7 and 30 and
        // 7 refused, 12 and 30 are unplaced and the result holds index 1, the position in the list
        // and not the course number.
        TypeRefusMultiple r;
        for (size_t i = 0; i < ACours.size(); ++i)
            if (!DeposerCours(ADateEffet, ACours[i], ADomaine, AOptions).EstVide())
                r.append(TypeRefusIndices{CODE_REFUS_COURS_VERROUILLE, {uint32_t(i)}});
        return r;
    }
    TypeRefusMultiple AjouterRessources(const TypeDateEffet &, std::span<const uint32_t> ACours,
                                        TypeGenreRessource AGenre,
                                        std::span<const uint32_t> ARessources,
                                        TypeDomaine ADomaine) override {
        // One relation is created for each pair, so 2 courses and 3 resources give 6 rows but a
        // single log line, under the first course. Existing relations are not looked for, so
        // asking twice adds the rows twice.
        for (uint32_t c : ACours)
            for (uint32_t res : ARessources) Relation(c, AGenre, res, ADomaine);
        Noter(QStringLiteral("AjouterRessources"), ACours.empty() ? 0 : ACours[0]);
        return {};
    }
    void ActiverViolations(std::span<const uint32_t>, TypeOptionViolation AOption) override {
        // The number logged here is the option's value, not a course.
        Noter(QStringLiteral("ActiverViolations"), uint32_t(AOption));
    }
    TypeRefus DeposerCours(const TypeDateEffet &, uint32_t ACours, TypeDomaine,
                           const TypeOptionsDeposeCours &) override {
        // Refused before the row is read, so a refused call changes nothing and leaves no line in
        // Appels.
        if (Refuses.contains(ACours)) return TypeRefus{CODE_REFUS_COURS_VERROUILLE};
        TypeCours c = FBase.XiCours->GetExistant(ACours);
        // Only the state changes: the place, the week kind and the weeks stay on the row, so a
        // test still sees where the course was.
        c.Etat = APoser;
        FBase.XiCours->Modifier(ACours, c);
        Noter(QStringLiteral("DeposerCours"), ACours);
        return {};
    }
    // The course held on the weeks given (its potential ones when none are).
    TypeResultatPlacement Placer(const TypeDateEffet &, uint32_t ACours, uint32_t APlace,
                                 TypeGenrePeriode APeriode, uint32_t ADuree, TypeDomaine ADomaine,
                                 const TypeOptionsPlacementCours &) override {
        TypeResultatPlacement r;
        // The refusal is returned in the result, not raised, and leaves neither a write nor a log
        // line.
        if (Refuses.contains(ACours)) {
            r.Refus = TypeRefus{CODE_REFUS_COURS_VERROUILLE};
            return r;
        }
        TypeCours c = FBase.XiCours->GetExistant(ACours);
        c.Place = APlace;
        c.Periode = APeriode;
        // A duration of 0 means that the row keeps its own.
        if (ADuree) c.Duree = ADuree;
        c.DomaineCours = ADomaine.EstVide() ? c.DomainePotentiel : ADomaine;
        c.Etat = Pose;
        FBase.XiCours->Modifier(ACours, c);
        Noter(QStringLiteral("Placer"), ACours);
        return r;
    }
    // The child at its relative place and week kind.
    TypeResultatPlacement PoserFils(const TypeDateEffet &, uint32_t ANumeroFils,
                                    uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine, uint32_t,
                                    const TypeDomaine &,
                                    const TypeOptionsPlacementCours &) override {
        TypeResultatPlacement r;
        if (Refuses.contains(ANumeroFils)) {
            r.Refus = TypeRefus{CODE_REFUS_COURS_VERROUILLE};
            return r;
        }
        TypeCours c = FBase.XiCours->GetExistant(ANumeroFils);
        c.Place = APlaceRelative;
        c.Periode = AQuinzaine;
        // Unlike Placer, this leaves the state, the duration and the weeks of the child as they
        // are; the values passed for duration and weeks are ignored.
        FBase.XiCours->Modifier(ANumeroFils, c);
        Noter(QStringLiteral("PoserFils"), ANumeroFils);
        return r;
    }
    // Unplaced courses only: in failure for the reason, or back to be placed for PasEnEchec.
    TypeRefusMultiple ModifierRaisonEchec(std::span<const uint32_t> AListeCours,
                                          TypeRaisonEchec ARaison) override {
        for (uint32_t n : AListeCours) {
            TypeCours c = FBase.XiCours->GetExistant(n);
            // A placed or imposed course is passed over without a log line: three courses of which
            // one is placed give two lines.
            if (c.Etat == Pose || c.Etat == Impose) continue;
            c.Etat = ARaison == PasEnEchec ? APoser : EnEchec;
            // PasEnEchec is a request to clear the failure and is not stored as a reason: the row
            // then reads APoser with Indetermine. Any other reason is stored as given, with
            // EnEchec.
            c.RaisonEchec = ARaison == PasEnEchec ? Indetermine : ARaison;
            FBase.XiCours->Modifier(n, c);
            Noter(QStringLiteral("ModifierRaisonEchec"), n);
        }
        return {};
    }
    // The run's bracket, counted: 0 again after every run.
    int32_t NiveauResolution = 0;
    // The bracket is only counted, not logged, so LeverDans cannot raise on it and the Appels a
    // test compares hold no line for it.
    void DebuterResolution() override { ++NiveauResolution; }
    void TerminerResolution() override { --NiveauResolution; }
    void MarquerCours(uint32_t ACours, bool AMarque) override {
        TypeCours c = FBase.XiCours->GetExistant(ACours);
        const uint8_t bit = uint8_t(1u << TXiCours::BitCoursMarque);
        // The mark is one bit among others in Familles, so it is set with an OR and cleared with
        // the complement of the mask, which keeps the other bits. The casts bring the result back
        // to 8 bits after the promotion to int.
        c.Familles = AMarque ? uint8_t(c.Familles | bit) : uint8_t(c.Familles & ~bit);
        FBase.XiCours->Modifier(ACours, c);
        Noter(QStringLiteral("MarquerCours"), ACours);
    }
    void StockerRaisonEchec(uint32_t ACours, TypeRaisonEchec ARaison) override {
        TypeCours c = FBase.XiCours->GetExistant(ACours);
        // The reason alone is written, whatever the state of the course; ModifierRaisonEchec is
        // the one that moves the state with it.
        c.RaisonEchec = ARaison;
        FBase.XiCours->Modifier(ACours, c);
        Noter(QStringLiteral("StockerRaisonEchec"), ACours);
    }
    void AncrerPere(uint32_t APere, bool AAncrer) override {
        // No row changes. The two directions are logged under different names, so a test can check
        // that each anchoring is paired with its release.
        Noter(AAncrer ? QStringLiteral("AncrerPere") : QStringLiteral("DesancrerPere"), APere);
    }
    TypeDomaine DomaineAnnulation(uint32_t ACours, const TypePlaceEtDuree &) override {
        Noter(QStringLiteral("DomaineAnnulation"), ACours);
        // The answer is an empty domain for every course, whatever cancellation rows the table
        // holds.
        return {};
    }
    uint32_t CreerCoursPlace(const TypeDateEffet &, const TypeCours &AContenu,
                             std::span<const TypeGenreRessourceEtNumero> ARessources,
                             const TypePlaceEtDuree &AEmplacement) override {
        TypeCours c = AContenu;
        // The content may come from an existing course, so its identity, status and parenthood are
        // reset before it is added as a new simple course.
        c.Ident = 0;
        c.StatutCours = EnseignementNormal;
        c.Parente = CoursSimple;
        c.Place = AEmplacement.Place;
        c.Duree = AEmplacement.Duree;
        c.Periode = AEmplacement.Periode;
        c.DomaineCours = AEmplacement.Domaine;
        // The potential weeks are narrowed to the weeks of the placement as well, so the new
        // course has no other weeks to move to.
        c.DomainePotentiel = AEmplacement.Domaine;
        c.Etat = Pose;
        const uint32_t n = FBase.XiCours->Ajouter(c);
        c = FBase.XiCours->GetExistant(n);
        // A course that is not a child names itself as parent, and its number is known only once
        // the row is added, hence this second write.
        c.NumeroCoursPere = n;
        FBase.XiCours->Modifier(n, c);
        // The relations carry the number of the course, so they can only follow its creation. They
        // cover exactly the weeks on which it is placed.
        for (const TypeGenreRessourceEtNumero &r : ARessources)
            Relation(n, r.Genre, r.Numero, AEmplacement.Domaine);
        Noter(QStringLiteral("CreerCoursPlace"), n);
        return n;
    }
    // The model's row and relations on the weeks (the rooms left out when asked), not placed.
    uint32_t DupliquerUnique(uint32_t AModele, TypeDomaine ADomainePotentiel, uint32_t ADuree,
                             bool ASansLesSalles) override {
        TypeCours c = FBase.XiCours->GetExistant(AModele);
        // A duration of 0 keeps the model's. The change is made on the local copy, so the model's
        // row is untouched.
        if (ADuree) c.Duree = ADuree;
        const uint32_t n = CopieNonPlacee(c, AModele, ADomainePotentiel, ASansLesSalles);
        // The number logged is that of the copy, not of the model.
        Noter(QStringLiteral("DupliquerUnique"), n);
        return n;
    }

    // The course keeps the weeks of ADomaine; an unplaced copy takes the others, with the
    // relations on them. Nothing is split when either side would be empty.
    TypeRefus Fractionner(uint32_t ACours, const TypeDomaine &ADomaine, TypeModeAuto,
                          uint32_t &ANumeroCree) override {
        // Set at once, so that the caller reads 0 when nothing is split.
        ANumeroCree = 0;
        TypeCours c = FBase.XiCours->GetExistant(ACours);
        // The product keeps the common weeks and the difference takes the rest: potential weeks 1
        // to 10 with ADomaine 1 to 4 give 1 to 4 to the course and 5 to 10 to the copy.
        const TypeDomaine garde = c.DomainePotentiel * ADomaine;
        const TypeDomaine reste = c.DomainePotentiel - ADomaine;
        // This exit returns no refusal and logs nothing, so only ANumeroCree at 0 tells the caller
        // that there was no split.
        if (garde.EstVide() || reste.EstVide()) return {};
        // The copy takes c by value while it still has its original fields; c is narrowed only
        // afterwards.
        ANumeroCree = CopieNonPlacee(c, ACours, reste, false);
        c.DomainePotentiel = garde;
        // The weeks held are cut along with the potential ones, so that the course is no longer
        // held on weeks given to the copy.
        c.DomaineCours = c.DomaineCours * garde;
        FBase.XiCours->Modifier(ACours, c);
        Noter(QStringLiteral("Fractionner"), ACours);
        return {};
    }

    // --- IServiceSubstitut ---
    void SupprimerAmenagementsAuCycle(uint32_t ANumeroCours, bool, bool, bool, bool,
                                      TypeDomaine) override {
        // Logged only: no row is removed.
        Noter(QStringLiteral("SupprimerAmenagementsAuCycle"), ANumeroCours);
    }
    void VerrouillerMajAnnulationsPourFairePlace() override { ++VerrouAnnulations; }
    void DeverrouillerMajAnnulationsPourFairePlace() override { --VerrouAnnulations; }
    void VerrouillerMaintienDeCoursCoEnseignement() override { ++VerrouCoEnseignement; }
    void DeverrouillerMaintienDeCoursCoEnseignement() override { --VerrouCoEnseignement; }
    // The compaction lock, raised and lowered around a placement run.
    void BloquerCompactage() override { ++VerrouCompactage; }
    // Either form of release lowers the same depth by one, so a run may end with one or the other
    // but not both for a single lock. The courses given play no part.
    void DebloquerCompactagePourCours(std::span<const uint32_t>) override { --VerrouCompactage; }
    void DebloquerCompactage() override { --VerrouCompactage; }
    void MettreAJourAnnulationsPourFairePlace(const TypeDomaine &) override {}
    // A cancellation row of the cause on the weeks.
    void AnnulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine, TypeCauseAnnulationCours ACause,
                      uint32_t ANumeroCause, TypeOptionsAnnulationCours) override {
        // The cancellation is a row of its own: the course keeps its place, its weeks and its
        // state. A second call for the same weeks creates a second row.
        TypeAnnulationCours a;
        FBase.XiAnnulationCours->ValeursParDefautDe(a);
        a.NumeroCours = ACoursInitial;
        a.GenreCauseAnnulation = ACause;
        a.NumeroCauseAnnulation = ANumeroCause;
        a.DomaineAnnulation = ADomaine;
        FBase.XiAnnulationCours->Creer(a);
        Noter(QStringLiteral("AnnulerCours"), ACoursInitial);
    }
    TPtr<IResultat> MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau(
        const TypeDateEffet &, std::span<const uint32_t>, const TypeDomaine &,
        TypeOptionOperationTableau) override {
        // No result object is made and nothing is logged, so callers get a null pointer here.
        return nullptr;
    }
    TPtr<IResultat> AnnulerOuSupprimer(std::span<const uint32_t> ANumerosCours, TypeDomaine,
                                       TypeCauseAnnulationCours, uint32_t, bool,
                                       TypeOptionOperationTableau) override {
        // Logged course by course, with neither cancellation nor deletion: a test checks what was
        // asked, not an effect on the rows.
        for (uint32_t c : ANumerosCours) Noter(QStringLiteral("AnnulerOuSupprimer"), c);
        return nullptr;
    }
    // A substitute of the model's subject, duration, weeks and resources, not placed.
    uint32_t CreerSubstitutTmp(uint32_t ACoursModele, TypeDomaine, TypeDomaine ADomainePotentiel,
                               uint32_t ADuree) override {
        // Model 0 means no model: the content then starts from the table's default, and
        // CopieNonPlacee attaches no relation.
        TypeCours c =
            ACoursModele ? FBase.XiCours->GetExistant(ACoursModele) : FBase.XiCours->Defaut();
        // Set before the copy because CopieNonPlacee leaves the status alone.
        c.StatutCours = EnseignementRemplacement;
        // The duration is taken as given, even 0, whereas DupliquerUnique falls back on the
        // model's.
        c.Duree = ADuree;
        const uint32_t n = CopieNonPlacee(c, ACoursModele, ADomainePotentiel, false);
        Noter(QStringLiteral("CreerSubstitutTmp"), n);
        return n;
    }
    uint32_t CreerSubstitutTmpAvecDroitSuppression(uint32_t ACoursModele,
                                                   TypeDomaine ADomaineModele,
                                                   TypeDomaine ADomainePotentiel, uint32_t ADuree,
                                                   TypePrecisionDroitPour) override {
        // Since the work is delegated, the log line and the name to use in LeverDans are those of
        // CreerSubstitutTmp.
        return CreerSubstitutTmp(ACoursModele, ADomaineModele, ADomainePotentiel, ADuree);
    }
    // Each course takes the other's place on its row (no substitute is made).
    void PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible, bool, bool, TypeDomaine,
                            uint32_t &ARemplacantSource, uint32_t &ARemplacantCible) override {
        TypeCours s = FBase.XiCours->GetExistant(ANumeroSource);
        TypeCours c = FBase.XiCours->GetExistant(ANumeroCible);
        // Both rows are read before either is written, so each receives the other's original
        // place: places 3 and 17 become 17 and 3. Durations, weeks and resources stay where they
        // are.
        std::swap(s.Place, c.Place);
        FBase.XiCours->Modifier(ANumeroSource, s);
        FBase.XiCours->Modifier(ANumeroCible, c);
        // The two courses stand as their own replacements, so the caller gets back valid numbers
        // though no course was created.
        ARemplacantSource = ANumeroSource;
        ARemplacantCible = ANumeroCible;
        Noter(QStringLiteral("PermuterSubstituts"), ANumeroSource);
    }
    // The model placed at APlace, without its rooms when asked.
    uint32_t ModifierRessourceSubstitut(uint32_t ACoursModele, TypeGenreRessource, uint32_t,
                                        uint32_t, uint32_t ASalleRemplacante, TypeDomaine,
                                        TypeDomaine, uint32_t APlace, uint32_t,
                                        TypeForcageSubstitut,
                                        TypeOptionsModifRessourceSubstitut) override {
        TypeCours c = FBase.XiCours->GetExistant(ACoursModele);
        c.Place = APlace;
        FBase.XiCours->Modifier(ACoursModele, c);
        // Only this exact value takes the rooms away. Any other number, 0 included, leaves the
        // model's rooms as they are, and the replacement room is not attached.
        if (ASalleRemplacante == 4294967295u)
            for (uint32_t r : FBase.XiRelationCoursRessource->RelationsDuCoursDeGenre(
                     ACoursModele, TypeGenreRessource::Salle))
                FBase.XiRelationCoursRessource->SupprimerNumero(r);
        Noter(QStringLiteral("ModifierRessourceSubstitut"), ACoursModele);
        // The model itself was changed, so its number is returned in place of that of a new
        // substitute.
        return ACoursModele;
    }
    void EnleverDomaineSubstitutMemeVerrouille(uint32_t ASubstitut, TypeDomaine ADomaine,
                                               uint32_t) override {
        TypeCours c = FBase.XiCours->GetExistant(ASubstitut);
        // Only the weeks held are reduced; the potential weeks and the state do not change.
        c.DomaineCours = c.DomaineCours - ADomaine;
        FBase.XiCours->Modifier(ASubstitut, c);
        Noter(QStringLiteral("EnleverDomaineSubstitutMemeVerrouille"), ASubstitut);
    }

    // --- IServiceCoursLocal: the record as it is, its Ident kept ---
    uint32_t DoCreerCoursLocal(TypeCours &AContenuCours) override {
        // A course that is not a child becomes its own parent by a second write, since its number
        // comes from the first. A child keeps the parent number it arrived with, and the link is
        // also stored as a row of the course relation table.
        const uint32_t n = FBase.XiCours->Ajouter(AContenuCours);
        if (AContenuCours.Parente != CoursFils) {
            // Written into the caller's record, which therefore leaves the call with the same
            // parent number as the stored row.
            AContenuCours.NumeroCoursPere = n;
            FBase.XiCours->Modifier(n, AContenuCours);
        } else {
            // The link row takes the Ident of the child's record as its own first field, so both
            // rows are added under the identity supplied by the caller.
            TypeRelationCours r{AContenuCours.Ident, AContenuCours.NumeroCoursPere, n};
            FBase.XiRelationCours->Ajouter(r);
        }
        Noter(QStringLiteral("DoCreerCoursLocal"), n);
        return n;
    }
    void DoModifierCoursLocal(uint32_t ANumeroCours, TypeCours &AContenuCours) override {
        FBase.XiCours->Modifier(ANumeroCours, AContenuCours);
        Noter(QStringLiteral("DoModifierCoursLocal"), ANumeroCours);
    }
    void DoSupprimerCoursLocal(uint32_t ANumeroCours) override {
        // Only the course row is deleted here; its resource relations and parent links are not
        // touched by this call.
        FBase.XiCours->SupprimerNumero(ANumeroCours);
        Noter(QStringLiteral("DoSupprimerCoursLocal"), ANumeroCours);
    }

    // --- IServiceCoursBasNiveau ---
    uint32_t DoCreerCours(TypeCours &AContenuCours) override {
        const uint32_t n = FBase.XiCours->Creer(AContenuCours);
        // The caller's record is replaced by the stored row, so it carries whatever the table
        // filled in. This operation is not logged, so LeverDans has no hold on it.
        AContenuCours = FBase.XiCours->GetExistant(n);
        return n;
    }
    void DoModifierCours(uint32_t ANumeroCours, TypeCours &AContenuCours) override {
        FBase.XiCours->Modifier(ANumeroCours, AContenuCours);
    }
    void DoSupprimerCours(uint32_t ANumeroCours) override {
        FBase.XiCours->SupprimerNumero(ANumeroCours);
    }
    void DoModifierRelationCoursRessource(uint32_t ANumeroRelation,
                                          TypeRelationCoursRessource &AContenuRelation) override {
        FBase.XiRelationCoursRessource->Modifier(ANumeroRelation, AContenuRelation);
    }
    uint32_t DoCreerRelationCoursRessource(TypeRelationCoursRessource &AContenuRelation) override {
        // Noted before the creation, unlike the course writes above: if LeverDans names this
        // operation, it raises with no relation created, and AChaqueAppel sees the table without
        // the new row.
        Noter(QStringLiteral("DoCreerRelationCoursRessource"), AContenuRelation.NumeroCours);
        return FBase.XiRelationCoursRessource->Creer(AContenuRelation);
    }
    void DoSupprimerRelationCoursRessource(std::span<const uint32_t> ANumeros) override {
        for (uint32_t n : ANumeros) FBase.XiRelationCoursRessource->SupprimerNumero(n);
    }
    TPtr<IResultat> DoSupprimerRelationsCoursRessources(std::span<const uint32_t> AListe,
                                                        TypeOptionOperationTableau) override {
        // Goes through the single deletion path, so the rows disappear at once and the tableau
        // option has no effect. The result is null.
        DoSupprimerRelationCoursRessource(AListe);
        return nullptr;
    }
    void HistoriserStd(uint32_t ACours, const TypeDateEffet &) override {
        // No history is kept: the line in Appels is the only trace of the call.
        Noter(QStringLiteral("HistoriserStd"), ACours);
    }
    void HistoriserStdPlace(uint32_t ACours, uint32_t, const TypeDateEffet &) override {
        Noter(QStringLiteral("HistoriserStdPlace"), ACours);
    }

    // --- IServiceParametresConfiguration ---
    void ModifierDomaineVerrouillageCycles(const TypeDomaine &ADomaine) override {
        FBase.ParametresConfiguration->SetDomaineVerrouCycles(ADomaine);
        // The configuration operations concern no course, so their log lines end with 0.
        Noter(QStringLiteral("ModifierDomaineVerrouillageCycles"), 0);
    }
    void MAJCyclesCloturesSiClotureAutomatique() override {
        // No closed week is computed and the configuration stays as it is.
        Noter(QStringLiteral("MAJCyclesCloturesSiClotureAutomatique"), 0);
    }
    void ModifierDateEffetMinimum(double ADate, bool ADateFixe) override {
        // The date and its fixed flag are two parameters, both written before the call is noted,
        // so a callback sees them in agreement.
        FBase.ParametresConfiguration->SetDateEffetMinimum(ADate);
        FBase.ParametresConfiguration->SetDateEffetFixe(ADateFixe);
        Noter(QStringLiteral("ModifierDateEffetMinimum"), 0);
    }
    void ModifierGestionGAEVDansDorvane(bool AValeur) override {
        FBase.ParametresConfiguration->SetGestionGAEVDansDorvane(AValeur);
        Noter(QStringLiteral("ModifierGestionGAEVDansDorvane"), 0);
    }

    // --- IServiceCorrectionCoursDirect ---
    void DoModifierCours_Corr(uint32_t ANumeroCours, TypeCours &AContenuCours) override {
        FBase.XiCours->Modifier(ANumeroCours, AContenuCours);
        Noter(QStringLiteral("DoModifierCours_Corr"), ANumeroCours);
    }
    uint32_t DoCreerRelationCoursRessource_Corr(TypeRelationCoursRessource &AContenu) override {
        // Noted first here too, so a raise asked through LeverDans comes before the relation
        // exists.
        Noter(QStringLiteral("DoCreerRelationCoursRessource_Corr"), AContenu.NumeroCours);
        return FBase.XiRelationCoursRessource->Creer(AContenu);
    }
    uint32_t DoCreerCours_Corr(TypeCours &) override {
        // Not simulated: the name is handed to NonSimule without any write or line in Appels. The
        // same holds for the three operations that follow.
        TServiceCoursNonSimule::NonSimule("DoCreerCours_Corr");
    }
    void DoSupprimerCours_Corr(uint32_t) override {
        TServiceCoursNonSimule::NonSimule("DoSupprimerCours_Corr");
    }
    void DoModifierRelationCoursRessource_Corr(uint32_t, TypeRelationCoursRessource &) override {
        TServiceCoursNonSimule::NonSimule("DoModifierRelationCoursRessource_Corr");
    }
    void DoSupprimerRelationCoursRessource_Corr(uint32_t) override {
        TServiceCoursNonSimule::NonSimule("DoSupprimerRelationCoursRessource_Corr");
    }

    // --- IServiceEvaluationSubstitut: DiagOccupe, for the resource, at every start place where
    // the course would meet another placed course of one of its resources on weeks that
    // course is held; then EvaluationEnPlus.
    void EvaluerSubstitut(uint32_t ANumeroCours, TypeModeEvaluationCours,
                          TValeursPlaces &AValPlaces, TDiagnostics *AAvecDiagnostic,
                          TDiagnostics *AAvecDiagAssoupli, TypeDiagnostics &,
                          uint32_t ADureeEvaluee, TypeDomaine,
                          TypeDomaine ADomaineEvaluation) override {
        AValPlaces.Initialiser(nullptr, AAvecDiagnostic, AAvecDiagAssoupli, ADomaineEvaluation,
                               false);
        // Noted before the computation, so a raise asked through LeverDans leaves AValPlaces
        // initialised with no place yet forbidden by this method.
        Noter(QStringLiteral("EvaluerSubstitut"), ANumeroCours);
        const TypeCours cours = FBase.XiCours->GetExistant(ANumeroCours);
        // A duration of 0 means the course's own. The duration decides how far before another
        // course a start already collides.
        const uint32_t duree = ADureeEvaluee ? ADureeEvaluee : cours.Duree;
        const int64_t ppc = FBase.ParametresGrille->GetPlacesParCycle();
        // Only the relations that touch the evaluated weeks count: a resource attached on other
        // weeks cannot cause a conflict here.
        for (uint32_t rel : FBase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(
                 ANumeroCours, ADomaineEvaluation)) {
            const TypeRelationCoursRessource r = FBase.XiRelationCoursRessource->GetExistant(rel);
            // From each resource back to its relations, hence to the other courses that use it. A
            // course that shares two resources is met twice, which gives a diagnostic for each
            // resource.
            for (uint32_t autre : FBase.XiRelationCoursRessource->RelationsDeRessource(
                     r.NumeroRessource, r.GenreRessource)) {
                const uint32_t k = FBase.XiRelationCoursRessource->GetExistant(autre).NumeroCours;
                // The resource's relations include the one of the evaluated course, which must not
                // be in conflict with itself.
                if (k == ANumeroCours) continue;
                const TypeCours ck = FBase.XiCours->GetExistant(k);
                // An unplaced course still carries a place on its row, which must not count as
                // occupied.
                if (ck.Etat != Pose && ck.Etat != Impose) continue;
                // The product is taken first, then the difference: evaluated weeks 1 to 10, a
                // course held on 5 to 20 and not assured in week 7 leave 5, 6, 8, 9 and 10.
                const TypeDomaine d = ADomaineEvaluation * ck.DomaineCours -
                                      FBase.RequetesSubstituts->DomaineCoursNonAssure(
                                          k, ADomaineEvaluation, ToutesCausesAnnulation);
                if (d.EstVide()) continue;
                // A start collides when the two spans share at least one place. For another course
                // at place 10 lasting 2 and a duration of 3, the starts are 8 to 11: 7 would end
                // just before it and 12 begins just after. The 64-bit signed arithmetic lets the
                // lower bound go negative near the start of the cycle before it is raised to 0,
                // and ppc stops the loop at the end of the cycle.
                for (int64_t p = std::max<int64_t>(0, int64_t(ck.Place) - duree + 1);
                     p < int64_t(ck.Place) + ck.Duree && p < ppc; ++p) {
                    // Forbidden on the weeks of d only, so the same start stays open on the other
                    // weeks.
                    AValPlaces.InterdirePlace(d, int32_t(p), DiagOccupe, DiagnoPourRessource);
                    // The diagnostic is optional: without it the places are still forbidden, but
                    // the resource responsible is not recorded.
                    if (AAvecDiagnostic)
                        AAvecDiagnostic->AjouterPourRessource(r.GenreRessource, r.NumeroRessource,
                                                              d, uint32_t(p), DiagOccupe, true);
                }
            }
        }
        // Run last, so the test's addition sees the places already forbidden. The check is needed
        // because calling an empty std::function throws.
        if (EvaluationEnPlus)
            EvaluationEnPlus(ANumeroCours, AValPlaces, AAvecDiagnostic, ADomaineEvaluation);
    }

private:
    // Held by reference: the base must outlive every use of the fake.
    TBaseViVur &FBase;

    void Noter(const QString &AOperation, uint32_t ACours) {
        // The line is the name, a space and the number, as in "Placer 12"; tests compare these
        // strings, so the format matters.
        Appels.append(AOperation + u' ' + QString::number(ACours));
        // The callback comes before the possible raise, so it also sees the call that is about to
        // fail.
        if (AChaqueAppel) AChaqueAppel(Appels.back());
        // The comparison is on the exact name, and every call of that name raises for as long as
        // LeverDans keeps it. The line is already in Appels by then.
        if (AOperation == LeverDans) throw EEtapeRefusee(QStringLiteral("refus du faux service"));
    }
    // AContenu as a new simple course on the weeks, not placed, with the model's relations on
    // them (the rooms left out when asked; none without a model).
    uint32_t CopieNonPlacee(TypeCours AContenu, uint32_t AModele, TypeDomaine ADomainePotentiel,
                            bool ASansLesSalles) {
        // AContenu is a copy, so these resets do not reach the caller's record. Fields not reset
        // here, such as the subject, the duration and the status, pass to the new course.
        AContenu.Ident = 0;
        AContenu.Parente = CoursSimple;
        AContenu.DomainePotentiel = ADomainePotentiel;
        // The weeks held are set to all the potential ones even though the course is not placed;
        // it is the APoser state that keeps it from counting as occupied in EvaluerSubstitut.
        AContenu.DomaineCours = ADomainePotentiel;
        AContenu.Etat = APoser;
        const uint32_t n = FBase.XiCours->Creer(AContenu);
        AContenu = FBase.XiCours->GetExistant(n);
        // The new course is its own parent, which needs its number and so a second write.
        AContenu.NumeroCoursPere = n;
        FBase.XiCours->Modifier(n, AContenu);
        if (AModele)
            for (uint32_t rel : FBase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(
                     AModele, ADomainePotentiel)) {
                const TypeRelationCoursRessource r =
                    FBase.XiRelationCoursRessource->GetExistant(rel);
                // The weeks choose which relations are taken, but each is copied with its own full
                // weeks: one on weeks 1 to 36 keeps them even when the copy covers only 5 to 10.
                if (!ASansLesSalles || r.GenreRessource != TypeGenreRessource::Salle)
                    Relation(n, r.GenreRessource, r.NumeroRessource, r.DomaineRelation);
            }
        return n;
    }
    void Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                  TypeDomaine ADomaine) {
        // Starts from the table's default, so the fields not set below have their usual values.
        // The row is created without a search for an equal one.
        TypeRelationCoursRessource rel = FBase.XiRelationCoursRessource->Defaut();
        rel.NumeroCours = ACours;
        rel.GenreRessource = AGenre;
        rel.NumeroRessource = ARessource;
        rel.DomaineRelation = ADomaine;
        FBase.XiRelationCoursRessource->Creer(rel);
    }
};

/*
 * Searches places by trial, starting from Lancer, which keeps one pass per item and goes round
 * them until each is solved, exhausted or stopped by the depth limit. Resoudre takes the nodes of
 * a pass one by one; Explorer brings the base to the node's situation, chooses the next item and
 * turns its candidates into nodes for the following pass. Solutions, limits and stops travel as
 * exceptions, through Explorer, which closes its trial placement, then Resoudre, which settles the
 * pass transaction. The shared state is the base itself: ASituationCourante must name the step it
 * is at, and transactions must close innermost first.
 */
#pragma once

// A generic tree search that places items (courses, councils, meetings) on the in-memory
// base by trial: every step places one item, inside its own nested transaction, and may
// displace items in its way, which become the next items to place. Any situation can be
// reached again by rolling back to the common ancestor and replaying the steps below it.
// Branches are grouped into passes of growing depth, explored depth first (recursively, to
// the depth of the next pass) or breadth first (queued for the next pass). Runs on one
// thread; the two process-wide values of ExceptionsResoluteur.h are plain globals.

#include "calc/contrats/CrochetsAffichage.h"
#include "calc/resolution/BatchPoses.h"
#include "calc/resolution/ExceptionsResoluteur.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/journal/Tracable.h"
#include "data/transactions/TransactionBase.h"

#include <QString>

#include <climits>
#include <memory>
#include <new>
#include <vector>

template <class T> class TReplacement;
// A situation: one step of a branch and, through FPrecedent, the steps above it.
template <class T> using IReplacement = std::shared_ptr<TReplacement<T>>;

// The candidates of one item, best first.
template <class T> class IEnumerateurPlacements {
public:
    virtual ~IEnumerateurPlacements() = default;
    virtual bool MoveNext() = 0;
    virtual const T &Current() const = 0;
};

// The placer of one kind of item (the course placer for courses).
template <class T> class IPlaceurResoluteur {
public:
    virtual ~IPlaceurResoluteur() = default;
    // A root whose placement's items in the way are exactly the item.
    virtual IReplacement<T> SituationInitiale(uint32_t ACours) = 0;
    // Called once per run by Lancer, after the roots are built. Fin follows when the passes have
    // been freed, also when an exception leaves the run.
    virtual void Debut() = 0;
    virtual void Fin() = 0;
    // The item placed inside a new open transaction, or nil (rolled back) when refused.
    virtual TPtr<ITransactionBase> Poser(uint32_t ACours, const T &APlacement,
                                         uint32_t &AFractionne, bool &AFractionneAPlacer) = 0;
    // ADepth -1: only placements that displace nothing.
    virtual std::unique_ptr<IEnumerateurPlacements<T>>
    EnumererPlacements(uint32_t ACours, const TypeEnsembleCardinal &ADejaPlaces,
                       const T &APlacementCourant, TypeProfondeur AProfondeur) = 0;
    // Explorer passes a list that is not empty and opens the candidates of the chosen item only;
    // the other items wait for deeper nodes.
    virtual uint32_t ChoisirCours(const TCardinalDynArray &ACours) = 0;
    // Called on the placements of two steps that share a parent. ARaison ends up in the trace line
    // that tells why a candidate was dropped or restricted.
    virtual bool PlacementsEquivalents(const T &A, const T &B, QString &ARaison) = 0;
    // Decides the fate of a candidate judged equivalent to an earlier one: true keeps it but
    // limits what follows it to free places, false drops it if it displaces items.
    virtual bool BlocageTardif() = 0;
    // Item 0 empties the cache of the position.
    virtual void SelectionnerCache(uint32_t ACours, int32_t APosition) = 0;
    virtual QString DescriptionCours(uint32_t ACours) = 0;
    virtual QString DescriptionPlacement(const T &APlacement) = 0;
    // For a root this gives the item to place, so the walk that collects the items to place needs
    // no special case.
    virtual TCardinalDynArray GetGenants(const T &APlacement) = 0;
    virtual bool MemePlacement(const T &A, const T &B) = 0;
    // What the batch records for an item in the way of APlacement, ahead of the pose of the item
    // that takes its place.
    virtual T PlacementDeDepose(const T &APlacement) = 0;
};

// The caller of a search: accepts solutions, follows the progress, supplies the pass
// transactions and may ask to stop (what IInterruptible answers for the windows).
class IControleResoluteur {
public:
    virtual ~IControleResoluteur() = default;
    // 0 refuses (the search goes on), 1 accepts as definitive, 2 as an improvement.
    virtual int32_t AccepterSolution(const TCardinalDynArray &ACoursPlaces) = 0;
    virtual void DebutTour() = 0;
    // ARang counts from 1 among the ANombre items active in the round. An item put off to the next
    // round is announced too, with the round's current minimum depth and 0 nodes.
    virtual void DebutPasse(int32_t AProfondeur, int32_t ARang, int32_t ANombre, uint32_t ACours,
                            int32_t ANbNoeuds) = 0;
    // Called for the nodes taken from a pass's queue, not for those explored by recursion below
    // them.
    virtual void NoeudExplore() = 0;
    // Item 0 with depth -1: the end of the whole run.
    virtual void FinCours(uint32_t ACours, TypeRaisonInterruption ARaison,
                          TypeProfondeur AProfondeur, const QString &ATexte,
                          const TCardinalDynArray &ADeplaces) = 0;
    // Opens the transaction that encloses one whole pass; the transactions of the steps nest
    // inside it.
    virtual TPtr<ITransactionBase> NouvelleTransaction() = 0;
    // Asked before every node and candidate.
    virtual bool InterruptionDemandee() { return false; }
    // Where the search writes its trace lines; none by default. It may also answer
    // ITracablePrefixe, for the depth of the recursions.
    virtual ITracable *Traceur() { return nullptr; }
};

// The trace lines of a search, written only for the items the tracer wants: a line about an
// item for that item, general lines as item 0, transaction lines as the largest Cardinal.
class TTraceSquelette {
public:
    static constexpr uint32_t cItemTransaction = 4294967295u;
    explicit TTraceSquelette(ITracable *ATraceur)
        : FTraceur(ATraceur), FPrefixe(Interroger<ITracablePrefixe>(ATraceur)) {}
    // False without a tracer. Widening to 64 bits keeps the largest Cardinal positive. Callers
    // with a costly text to build test this first.
    bool Actif(uint32_t AItem) const { return FTraceur && FTraceur->Actif(int64_t(AItem)); }
    void Ligne(uint32_t AItem, const QString &ALigne) const {
        if (Actif(AItem)) FTraceur->Tracer(ALigne);
    }
    // "commit %p - ", "rollback %p - " or "trans %p - " and the message.
    void Transaction(const char *AGenre, const ITransactionBase *ATransaction,
                     const QString &AMessage) const {
        if (Actif(cItemTransaction))
            FTraceur->Tracer(
                QString::asprintf("%s %p - ", AGenre, static_cast<const void *>(ATransaction)) +
                AMessage);
    }
    void Empiler(const QString &APrefixe) const {
        // Does nothing when the tracer has no prefix support. Each call needs its Depiler, which
        // Explorer makes on both exits of a recursion.
        if (FPrefixe) FPrefixe->EmpilerPrefixe(APrefixe);
    }
    void Depiler() const {
        if (FPrefixe) FPrefixe->DepilerPrefixe();
    }

private:
    ITracable *FTraceur;
    TPtr<ITracablePrefixe> FPrefixe;
};

// The messages pump and the stop tests of every node and candidate.
inline void TesterInterruptionResoluteur(IControleResoluteur &AOptions) {
    // Pending messages are handled first, so that a stop request among them is seen by the test
    // just after.
    TraiterMessagesEnAttente();
    if (AOptions.InterruptionDemandee())
        throw EResoluteurInterruptionRollback(MessageInterruptionDemandee());
    // Tested second, so the rollback wins when both stops are asked for. This one keeps the work
    // of the pass: Resoudre commits its transaction.
    if (InterruptionDebug) throw EResoluteurInterruptionCommit(MessageInterruptionDebug());
}

// Steps are shared by nodes and by deeper steps, and must be owned by a shared_ptr because
// Atteindre calls shared_from_this. A non-null FTransaction means that the step is applied to the
// base at this moment; a null one lets Atteindre replay it later from the stored placement.
template <class T> class TReplacement : public std::enable_shared_from_this<TReplacement<T>> {
public:
    // FDejaAtteint tests the member because the parameter has been moved from by then; this relies
    // on FTransaction being declared before it. A step built with a transaction has already been
    // placed.
    TReplacement(uint32_t ACours, const T &APlacement, uint32_t AFractionne, bool AAReplacer,
                 TPtr<ITransactionBase> ATransaction, IReplacement<T> APrecedent)
        : FNumero(NumeroReplacementSuivant++), FCours(ACours), FPlacement(APlacement),
          FFractionne(AFractionne), FAReplacer(AAReplacer), FTransaction(std::move(ATransaction)),
          FPrecedent(std::move(APrecedent)), FDejaAtteint(FTransaction != nullptr) {}
    // The empty scratch record.
    TReplacement() = default;
    virtual ~TReplacement() = default;

    // Brings the base from the situation ACourante names to this one; false when a first
    // placement is refused on the way (the base stays at the last step reached).
    bool Atteindre(IReplacement<T> &ACourante, IPlaceurResoluteur<T> &APlaceur, bool ARetour,
                   const TTraceSquelette &ATrace = TTraceSquelette(nullptr));
    void CollecterCoursAReplacer(TypeEnsembleCardinal &ADejaPlaces, TCardinalDynArray &AAPlacer,
                                 IPlaceurResoluteur<T> &APlaceur) const;
    const T &GetPlacement() const { return FPlacement; }
    uint32_t GetCours() const { return FCours; }
    const IReplacement<T> &GetPrecedent() const { return FPrecedent; }
    // Hook for derived steps, called by Atteindre each time it has put the step on the base, the
    // first time included.
    virtual void ApresRejeu() {}
    void SetTransaction(TPtr<ITransactionBase> ATransaction) {
        FTransaction = std::move(ATransaction);
    }
    // The values are known only once the step is placed: Atteindre sets them at the first
    // placement and keeps them through the replays.
    void SetFractionne(uint32_t AFractionne, bool AAReplacer) {
        FFractionne = AFractionne;
        FAReplacer = AAReplacer;
    }
    const TPtr<ITransactionBase> &GetTransaction() const { return FTransaction; }
    // Commits every open transaction of the branch into the one above it, deepest first.
    // The Boolean has no effect; it is kept for the callers that pass it.
    void CommitOuRollback(bool AInutilise);
    QString Description(bool ADetaillee, IPlaceurResoluteur<T> &APlaceur) const;
    void AjouterPosesAuBatch(TBatchPoses<T> &ABatch, TypeEnsembleCardinal &AFractionnes,
                             IPlaceurResoluteur<T> &APlaceur) const;
    uint32_t GetNumero() const { return FNumero; }
    uint32_t GetFractionne() const { return FFractionne; }
    bool GetAReplacer() const { return FAReplacer; }

private:
    // Order of creation within a run, since Lancer restarts the counter; it labels the step in the
    // texts, as _12.
    uint32_t FNumero = 0;
    // 0 in a step that places nothing; such a step is left out of the descriptions and the batch.
    uint32_t FCours = 0;
    T FPlacement{};
    // The item that Poser reported as fractionated, 0 for none; FAReplacer tells whether it has to
    // be placed again.
    uint32_t FFractionne = 0;
    bool FAReplacer = false;
    TPtr<ITransactionBase> FTransaction;
    // Keeps the whole branch above alive. There is no link downward, so a branch is freed once no
    // node or deeper step holds its end.
    IReplacement<T> FPrecedent;
    // The step was placed once: a refusal to place it again is an inconsistency.
    bool FDejaAtteint = false;
};

template <class T> class TPasseResoluteur;

// A situation waiting for its next item to be placed. The two links belong to the queue of the
// pass that owns the node.
template <class T> class TNoeudResoluteur {
public:
    TNoeudResoluteur(IPlaceurResoluteur<T> &APlaceur, IReplacement<T> ASituation,
                     bool ASuiteBloquee)
        : FSituation(std::move(ASituation)), FPlaceur(&APlaceur), FSuiteBloquee(ASuiteBloquee) {}
    // True when the depth limit was reached somewhere below this node. ASituationCourante
    // always names the situation the base is in.
    bool Explorer(IReplacement<T> &ASituationCourante, TPasseResoluteur<T> &AProchainePasse,
                  IControleResoluteur &AOptions, TypeProfondeur ADepuisProfondeur,
                  TypeProfondeur AProfondeurLimite);

    IReplacement<T> FSituation;
    IPlaceurResoluteur<T> *FPlaceur;
    TNoeudResoluteur *FSuivant = nullptr;
    TNoeudResoluteur *FPrecedent = nullptr;
    // When set, the node tries only placements that displace nothing, even if depth remains.
    bool FSuiteBloquee;

private:
    bool Equivalent(TNoeudResoluteur *ADernierAvant, const IReplacement<T> &ANouveau,
                    QString &ARaison) const;
};

// A first-in first-out queue of nodes, which it owns.
template <class T> class TPasseResoluteur {
public:
    explicit TPasseResoluteur(TypeProfondeur AProfondeur) : FProfondeur(AProfondeur) {}
    // A pass at depth 0 whose only node is the item's root: the item itself is the first one to
    // place.
    static std::unique_ptr<TPasseResoluteur> Create0(IPlaceurResoluteur<T> &APlaceur,
                                                     uint32_t ACoursInitial) {
        auto r = std::make_unique<TPasseResoluteur>(0);
        r->AjouterNoeud(
            new TNoeudResoluteur<T>(APlaceur, APlaceur.SituationInitiale(ACoursInitial), false));
        return r;
    }
    ~TPasseResoluteur() {
        // Resoudre unlinks a node before deleting it, and the node being explored stays linked
        // when an exception leaves, so each one is deleted once.
        while (FPremierNoeud) {
            TNoeudResoluteur<T> *n = FPremierNoeud;
            FPremierNoeud = n->FSuivant;
            delete n;
        }
    }
    // The pass owns raw pointers: a copy would delete the nodes twice.
    TPasseResoluteur(const TPasseResoluteur &) = delete;
    TPasseResoluteur &operator=(const TPasseResoluteur &) = delete;

    void AjouterNoeud(TNoeudResoluteur<T> *ANoeud) {
        ANoeud->FSuivant = nullptr;
        // The back link lets Equivalent walk from the newest node to the older ones.
        ANoeud->FPrecedent = FDernierNoeud;
        if (FDernierNoeud)
            FDernierNoeud->FSuivant = ANoeud;
        else
            FPremierNoeud = ANoeud;
        FDernierNoeud = ANoeud;
        ++FNbNoeuds;
    }
    bool EstVide() const { return FPremierNoeud == nullptr; }
    // Explores every node; the next pass, or nil when nothing is left within the limit.
    std::unique_ptr<TPasseResoluteur> Resoudre(IControleResoluteur &AOptions,
                                               int32_t APremierePasseEnLargeur,
                                               TypeProfondeur AProfondeurLimite);
    // The whole search; the items worth another attempt.
    static TypeListeCardinal Lancer(const TCardinalDynArray &ACoursAReplacer,
                                    IPlaceurResoluteur<T> &APlaceur, IControleResoluteur &AOptions,
                                    int32_t APremierePasseEnLargeur,
                                    TypeProfondeur AProfondeurLimite, TBatchPoses<T> *ABatch);

    // Resoudre explores all the nodes from this depth, even those queued after fewer displacing
    // steps.
    TypeProfondeur FProfondeur;
    TNoeudResoluteur<T> *FPremierNoeud = nullptr;
    TNoeudResoluteur<T> *FDernierNoeud = nullptr;
    // Counts additions and is not lowered as nodes are consumed, so it still gives the size of the
    // pass in the out-of-memory message.
    int32_t FNbNoeuds = 0;
};

// ---------------------------------------------------------------------------------------

template <class T>
bool TReplacement<T>::Atteindre(IReplacement<T> &ACourante, IPlaceurResoluteur<T> &APlaceur,
                                bool ARetour, const TTraceSquelette &ATrace) {
    if (ACourante.get() == this) {
        if (!ARetour)
            ATrace.Ligne(FCours,
                         QStringLiteral("on reste sur situation courante _%1").arg(FNumero));
        return true;
    }
    if (ARetour)
        ATrace.Ligne(
            FCours, QStringLiteral("Retour récursion sur situation _%1 avant avance").arg(FNumero));
    else if (ATrace.Actif(FCours))
        ATrace.Ligne(FCours, QStringLiteral("Retour voulu à situation _%1 :\r\n").arg(FNumero) +
                                 Description(true, APlaceur));
    // Both branches are listed deepest first, so their common part is stripped from the back.
    // Example: the base is at root-A-B-C and the target is root-A-D. Root and A are stripped; C is
    // committed into B, B is rolled back, which undoes both, and D is placed.
    std::vector<TReplacement *> cible, courant;
    for (TReplacement *s = this; s; s = s->FPrecedent.get()) cible.push_back(s);
    for (TReplacement *s = ACourante.get(); s; s = s->FPrecedent.get()) courant.push_back(s);
    while (!cible.empty() && !courant.empty() && cible.back() == courant.back()) {
        cible.pop_back();
        courant.pop_back();
    }
    if (!courant.empty()) {
        // The deeper steps fold into the first divergent one, which one rollback undoes.
        TReplacement *x = courant.back();
        for (size_t i = 0; i + 1 < courant.size(); ++i)
            if (courant[i]->FTransaction) {
                ATrace.Transaction("commit", courant[i]->FTransaction.get(),
                                   QStringLiteral("retour divergence"));
                courant[i]->FTransaction->Commit();
                courant[i]->FTransaction = nullptr;
            }
        if (x->FTransaction) {
            ++CompteursSquelette.Rollbacks;
            ATrace.Transaction("rollback", x->FTransaction.get(),
                               QStringLiteral("retourné divergence"));
            x->FTransaction->Rollback();
            x->FTransaction = nullptr;
        }
        ATrace.Ligne(FCours, QStringLiteral("    (rollback %1 noeuds)").arg(courant.size()));
        // The base is now at the common ancestor. Recording it before the replay keeps ACourante
        // true if the first step below is refused.
        ACourante = x->FPrecedent;
    }
    // Reverse order, from the ancestor down: each step needs the one above it in place, and its
    // transaction nests in that one.
    for (auto it = cible.rbegin(); it != cible.rend(); ++it) {
        TReplacement *r = *it;
        uint32_t fractionne = 0;
        bool aReplacer = false;
        TPtr<ITransactionBase> tr = APlaceur.Poser(r->FCours, r->FPlacement, fractionne, aReplacer);
        if (!tr) {
            // A step never placed may be refused, as its candidate was only listed. One placed
            // before must go through again, since the steps above it are the same.
            if (r->FDejaAtteint)
                throw EResoluteurBug(QString::fromUtf16(MessageBugSituationConnue));
            if (ATrace.Actif(r->FCours))
                ATrace.Ligne(r->FCours, QStringLiteral("placement pressenti mais refusé : ") +
                                            APlaceur.DescriptionPlacement(r->FPlacement));
            return false;
        }
        if (!r->FDejaAtteint) {
            r->SetFractionne(fractionne, aReplacer);
            r->FDejaAtteint = true;
            ATrace.Transaction("trans", tr.get(),
                               QStringLiteral("nouveau noeud (premier placement)"));
        } else {
            ATrace.Transaction("trans", tr.get(),
                               QStringLiteral("nouveau noeud (situation rejouée)"));
        }
        r->FTransaction = tr;
        // Updated step by step, so that ACourante still matches the base when a later step is
        // refused or throws.
        ACourante = r->shared_from_this();
        if (ATrace.Actif(r->FCours))
            ATrace.Ligne(r->FCours, QStringLiteral("    (rejoué pose %1, _%2 pour _%3)")
                                        .arg(APlaceur.DescriptionCours(r->FCours))
                                        .arg(r->FNumero)
                                        .arg(FNumero));
        r->ApresRejeu();
    }
    return true;
}

template <class T>
void TReplacement<T>::CollecterCoursAReplacer(TypeEnsembleCardinal &ADejaPlaces,
                                              TCardinalDynArray &AAPlacer,
                                              IPlaceurResoluteur<T> &APlaceur) const {
    // The walk goes from the deepest step up, so an item displaced above and placed below is
    // already in ADejaPlaces when its displacement is met. Example: the root asks for item 5, and
    // the step that places 5 displaces 7. From that step, 5 is entered as placed and 7 as to
    // place; at the root, 5 is skipped, leaving 7 alone.
    for (const TReplacement *s = this; s; s = s->FPrecedent.get()) {
        if (s->FCours) ADejaPlaces.Add(s->FCours);
        for (uint32_t g : APlaceur.GetGenants(s->FPlacement))
            if (!ADejaPlaces.Contains(g) && !AAPlacer.contains(g)) AAPlacer.append(g);
        // A fractionated item marked for replacing is one more item to place, unless a deeper step
        // has placed it.
        if (s->FFractionne && s->FAReplacer && !ADejaPlaces.Contains(s->FFractionne) &&
            !AAPlacer.contains(s->FFractionne))
            AAPlacer.append(s->FFractionne);
    }
}

template <class T> void TReplacement<T>::CommitOuRollback(bool) {
    // Starts at the deepest step because a nested transaction must end before the one around it.
    for (TReplacement *s = this; s; s = s->FPrecedent.get())
        if (s->FTransaction) {
            s->FTransaction->Commit();
            s->FTransaction = nullptr;
        }
}

template <class T>
QString TReplacement<T>::Description(bool ADetaillee, IPlaceurResoluteur<T> &APlaceur) const {
    if (!FCours) return {};
    QString frac;
    if (FFractionne)
        frac = QStringLiteral(" frac %1 (%2),")
                   .arg(FFractionne)
                   .arg(FAReplacer ? QStringLiteral("à replacer") : QStringLiteral("neutre"));
    QString r =
        QStringLiteral("%1 posé %2 %3 <_%4>")
            .arg(APlaceur.DescriptionCours(FCours), APlaceur.DescriptionPlacement(FPlacement), frac)
            .arg(FNumero);
    if (!ADetaillee) return r;
    r = QString(8, u' ') + r;
    // The steps above come first, so the text reads in the order of placing, one step per line.
    const QString avant = FPrecedent ? FPrecedent->Description(true, APlaceur) : QString();
    return avant.isEmpty() ? r : avant + QStringLiteral("\r\n") + r;
}

template <class T>
void TReplacement<T>::AjouterPosesAuBatch(TBatchPoses<T> &ABatch,
                                          TypeEnsembleCardinal &AFractionnes,
                                          IPlaceurResoluteur<T> &APlaceur) const {
    // The steps above are added first: the batch must hold the poses in the order they were made,
    // and AFractionnes must know what those steps fractionated.
    if (FPrecedent) FPrecedent->AjouterPosesAuBatch(ABatch, AFractionnes, APlaceur);
    if (!FCours) return;
    const T depose = APlaceur.PlacementDeDepose(FPlacement);
    // The items in the way are removed before the pose that needs their place. One fractionated by
    // an earlier step is recorded through PourFrac.
    for (uint32_t g : APlaceur.GetGenants(FPlacement))
        ABatch.Ajouter(AFractionnes.Contains(g) ? TPose<T>::PourFrac(g, depose, 0)
                                                : TPose<T>::PourCours(g, depose, 0));
    ABatch.Ajouter(AFractionnes.Contains(FCours)
                       ? TPose<T>::PourFrac(FCours, FPlacement, FFractionne)
                       : TPose<T>::PourCours(FCours, FPlacement, FFractionne));
    // Added last: the change of kind concerns the steps after this one, not its own poses.
    if (FFractionne) AFractionnes.Add(FFractionne);
}

template <class T>
bool TNoeudResoluteur<T>::Equivalent(TNoeudResoluteur *ADernierAvant,
                                     const IReplacement<T> &ANouveau, QString &ARaison) const {
    // Looks for the same move already queued after an equivalent sibling of this situation.
    // Example: under one parent, item 5 was tried at P, then at Q, and the placer calls P and Q
    // equivalent. Putting 7 at R after Q is equivalent if a node with 7 at R after P is queued.
    for (TNoeudResoluteur *n = ADernierAvant; n; n = n->FPrecedent) {
        const IReplacement<T> &autre = n->FSituation;
        const IReplacement<T> &autrePrecedent = autre->GetPrecedent();
        // Without a common grandparent step the two branches start from different situations, and
        // their placements can't be compared.
        if (!autrePrecedent || !FSituation->GetPrecedent() ||
            autrePrecedent->GetPrecedent() != FSituation->GetPrecedent())
            continue;
        if (FPlaceur->PlacementsEquivalents(FSituation->GetPlacement(),
                                            autrePrecedent->GetPlacement(), ARaison) &&
            FPlaceur->MemePlacement(ANouveau->GetPlacement(), autre->GetPlacement()))
            return true;
    }
    return false;
}

template <class T>
bool TNoeudResoluteur<T>::Explorer(IReplacement<T> &ASituationCourante,
                                   TPasseResoluteur<T> &AProchainePasse,
                                   IControleResoluteur &AOptions, TypeProfondeur ADepuisProfondeur,
                                   TypeProfondeur AProfondeurLimite) {
    IPlaceurResoluteur<T> &placeur = *FPlaceur;
    const TTraceSquelette trace(AOptions.Traceur());
    // A step refused at its first placement ends the node here. The answer is false because no
    // depth limit was involved.
    if (!FSituation->Atteindre(ASituationCourante, placeur, false, trace)) return false;
    TypeEnsembleCardinal places;
    TCardinalDynArray aPlacer;
    FSituation->CollecterCoursAReplacer(places, aPlacer, placeur);
    // A node is created only while something remains to place: a last item put on a free place is
    // accepted or refused at once, without a node.
    if (aPlacer.isEmpty()) throw EResoluteurBug(QString::fromUtf16(MessageBugToutReplace));
    TesterInterruptionResoluteur(AOptions);

    const uint32_t cours = placeur.ChoisirCours(aPlacer);
    if (trace.Actif(cours))
        trace.Ligne(cours, QStringLiteral("Cherche à replacer ") + placeur.DescriptionCours(cours));
    const bool restreint = ADepuisProfondeur >= AProfondeurLimite || FSuiteBloquee;
    if (ADepuisProfondeur >= AProfondeurLimite)
        trace.Ligne(cours,
                    QStringLiteral("(seulement places possibles car profondeur limite atteinte)"));
    else if (FSuiteBloquee)
        trace.Ligne(cours,
                    QStringLiteral("(seulement places possibles car heuristique bloque la suite)"));
    // -1 asks the placer for free places only; otherwise this is the depth that a displacing
    // placement leads to.
    const TypeProfondeur profondeur = restreint ? -1 : ADepuisProfondeur + 1;
    // At the limit the answer is true whatever is found, since displacing moves were left out.
    // Resoudre uses it to tell a search cut short from one with nothing left to try.
    bool resultat = ADepuisProfondeur >= AProfondeurLimite;
    std::unique_ptr<IEnumerateurPlacements<T>> candidats =
        placeur.EnumererPlacements(cours, places, FSituation->GetPlacement(), profondeur);
    // The deeper nodes of a pass past the limit go to a scratch pass, freed with this node.
    std::unique_ptr<TPasseResoluteur<T>> brouillon;
    TPasseResoluteur<T> *q = &AProchainePasse;
    // Example: with a limit of 8, a breadth-first pass at depth 8 prepares a pass at depth 9,
    // which will not be run. Keeping its nodes in the queue would only hold memory.
    if (AProchainePasse.FProfondeur > AProfondeurLimite) {
        brouillon = std::make_unique<TPasseResoluteur<T>>(AProchainePasse.FProfondeur);
        q = brouillon.get();
    }
    // Taken before the loop, so that the children of this node are not compared with each other.
    // It is null for a new scratch pass: nothing is judged equivalent there.
    TNoeudResoluteur *dernierAvant = q->FDernierNoeud;

    while (candidats->MoveNext()) {
        // A copy, so that the candidate doesn't depend on what the enumerator does with its
        // current element.
        const T placement = candidats->Current();
        TesterInterruptionResoluteur(AOptions);
        const TCardinalDynArray genants = placeur.GetGenants(placement);
        bool dejaPlace = false;
        for (uint32_t g : genants) dejaPlace = dejaPlace || places.Contains(g);
        // An item is placed once per branch. Without this test two items could push each other out
        // endlessly.
        if (dejaPlace) continue;
        const bool libre = genants.isEmpty();

        // The last item placed at a free place completes the branch at once.
        TPtr<ITransactionBase> tr;
        uint32_t fractionne = 0;
        bool aReplacer = false;
        if (libre && aPlacer.size() == 1) {
            // Poser acts on the base as it stands, which must be FSituation: Atteindre brought it
            // there, and each recursion below returns to it.
            tr = placeur.Poser(cours, placement, fractionne, aReplacer);
            if (!tr) {
                if (trace.Actif(cours))
                    trace.Ligne(cours,
                                QStringLiteral("placement anticipé pressenti mais refusé : ") +
                                    placeur.DescriptionPlacement(placement));
                continue;
            }
            trace.Transaction("trans", tr.get(), QStringLiteral("test de placement anticipé"));
            // The placement fractionated an item that needs a place of its own, so the branch
            // isn't complete after all. It is undone and goes on as an ordinary step; Atteindre
            // will place it again and record the fractionated item.
            if (fractionne && aReplacer) {
                ++CompteursSquelette.Rollbacks;
                trace.Transaction("rollback", tr.get(),
                                  QStringLiteral("anticipée, qui fractionnait finalement"));
                tr->Rollback();
                tr = nullptr;
                fractionne = 0;
                aReplacer = false;
            }
        }
        // Keeps the restriction even if the placer lists a placement that displaces something.
        if (restreint && !libre) continue;
        // With tr the step counts as already placed. Without it, nothing is tried on the base
        // until Atteindre reaches the step.
        auto r = std::make_shared<TReplacement<T>>(cours, placement, fractionne, aReplacer, tr,
                                                   FSituation);
        if (trace.Actif(cours))
            trace.Ligne(cours, QStringLiteral("* ") + r->Description(false, placeur));
        try {
            const bool blocageTardif =
                placeur.BlocageTardif() && AProchainePasse.FProfondeur <= AProfondeurLimite;
            if (tr) {
                // The controller sees all the items placed along the branch, this one included. It
                // is taken out again on refusal, as the next candidates use the same set.
                places.Add(cours);
                const int32_t reponse = AOptions.AccepterSolution(places.Items());
                // An accepted solution leaves by exception through all the recursion levels. It
                // carries the last step, from which Lancer reads the whole branch.
                if (reponse != 0)
                    throw EResoluteurResolu(places.Items(), std::static_pointer_cast<void>(r),
                                            reponse == 1);
                if (trace.Actif(cours))
                    trace.Ligne(cours, QStringLiteral("!!! Permutation possible refusée :\r\n") +
                                           r->Description(true, placeur));
                places.Remove(cours);
                ++CompteursSquelette.Rollbacks;
                trace.Transaction("rollback", tr.get(), QStringLiteral("refus heuristique"));
                tr->Rollback();
                r->SetTransaction(nullptr);
                tr = nullptr;
                // The rollback has put the base back at the node's situation. The refused step is
                // not queued, and the next candidate is tried.
                ASituationCourante = FSituation;
                trace.Ligne(cours, QStringLiteral("placement final refusé car mauvaise qualité"));
                continue;
            }
            QString raison;
            const bool equivalent = Equivalent(dernierAvant, r, raison);
            bool garder = false, bloque = false;
            // A free place is kept in all cases. Under late blocking a displacing candidate is
            // kept too, but if equivalent its node will try free places only. Without late
            // blocking an equivalent displacing candidate is dropped.
            if (libre || (blocageTardif && !FSuiteBloquee)) {
                garder = true;
                bloque = blocageTardif && equivalent;
                if (bloque)
                    trace.Ligne(cours, QStringLiteral("placement exploré seulement pour places "
                                                      "possibles, cause heuristique : ") +
                                           raison);
            } else if (!blocageTardif) {
                garder = !equivalent;
            }
            if (!garder) {
                trace.Ligne(cours,
                            QStringLiteral("placement non tenté cause heuristique : ") + raison);
                continue;
            }

            auto *noeud = new TNoeudResoluteur(placeur, r, bloque);
            // Only displacing steps use up depth: from depth 1, a free place stays at 1 and a
            // displacement goes to 2.
            const TypeProfondeur d2 = libre ? ADepuisProfondeur : ADepuisProfondeur + 1;
            if (libre)
                trace.Ligne(cours, QStringLiteral(">>> placement possible, pas d'augmentation de "
                                                  "profondeur, exploration récursive"));
            // The next pass begins no deeper than this node, so the node is left to it. Example
            // with a next pass at depth 3: a displacement from depth 2 gives 3 and is queued; one
            // from depth 1 gives 2 and is explored now.
            if (AProchainePasse.FProfondeur <= d2) {
                q->AjouterNoeud(noeud);
                continue;
            }
            // Explored at once, and queued too: the next pass explores it again deeper.
            trace.Ligne(cours, QStringLiteral(">>> Récursion passe %1").arg(d2));
            trace.Empiler(QStringLiteral("  .  "));
            // Runs on both exits of the recursion. It gives the node an owner even when an
            // exception passes, and pops the trace prefix.
            const auto finRecursion = [&] {
                q->AjouterNoeud(noeud);
                trace.Depiler();
                trace.Ligne(cours, QStringLiteral("<<< Fin récursion passe %1").arg(d2));
            };
            try {
                if (noeud->Explorer(ASituationCourante, *q, AOptions, d2, AProfondeurLimite))
                    resultat = true;
                // The recursion leaves the base where it stopped, but the next candidate starts
                // from this node's situation. The way back only undoes deeper steps, so a refusal
                // here is an inconsistency.
                if (!FSituation->Atteindre(ASituationCourante, placeur, true, trace))
                    throw EResoluteurBug(QString::fromUtf16(MessageBugSituationConnue));
            } catch (...) {
                finRecursion();
                throw;
            }
            finRecursion();
        } catch (...) {
            // The final placement folds into the node's situation first, so that the
            // branch and then the pass commit or roll it back with them.
            if (tr && tr->EstOuverte()) {
                // The step never became ASituationCourante, so the walk that commits the branch
                // from there would not meet its transaction; it has to be closed here.
                tr->Commit();
                r->SetTransaction(nullptr);
                ASituationCourante = FSituation;
            }
            throw;
        }
    }
    return resultat;
}

template <class T>
std::unique_ptr<TPasseResoluteur<T>>
TPasseResoluteur<T>::Resoudre(IControleResoluteur &AOptions, int32_t APremierePasseEnLargeur,
                              TypeProfondeur AProfondeurLimite) {
    // Example with a width of 4: a pass at depth 0 runs depth first, as 1 < 4, and prepares a pass
    // at depth 4. With a width of 0 or 1 it runs breadth first and prepares depth 1.
    const bool enProfondeur = FProfondeur + 1 < APremierePasseEnLargeur;
    const TTraceSquelette trace(AOptions.Traceur());
    trace.Ligne(
        0, QStringLiteral("Début passe %1 (%2)")
               .arg(FProfondeur)
               .arg(enProfondeur ? QStringLiteral("en profondeur") : QStringLiteral("en largeur")));
    TPtr<ITransactionBase> t0 = AOptions.NouvelleTransaction();
    trace.Transaction("trans", t0.get(), QStringLiteral("Transaction passe %1").arg(FProfondeur));
    std::unique_ptr<TPasseResoluteur> prochaine = std::make_unique<TPasseResoluteur>(
        enProfondeur ? APremierePasseEnLargeur : FProfondeur + 1);
    FDernierNoeud = nullptr;
    IReplacement<T> courante;
    bool limite = false;
    try {
        try {
            while (FPremierNoeud) {
                TNoeudResoluteur<T> *n = FPremierNoeud;
                if (!courante) {
                    // The pass starts with the base at the root. The nodes of a pass all descend
                    // from one root, so Atteindre finds a common ancestor for any two of them.
                    courante = n->FSituation;
                    while (courante->GetPrecedent()) courante = courante->GetPrecedent();
                }
                if (n->Explorer(courante, *prochaine, AOptions, FProfondeur, AProfondeurLimite))
                    limite = true;
                AOptions.NoeudExplore();
                ++CompteursSquelette.Noeuds;
                // The node stays at the head while it is explored, so the destructor frees it if
                // an exception leaves. The next node's back link is cleared before the deletion,
                // or it would point to freed memory.
                FPremierNoeud = n->FSuivant;
                if (FPremierNoeud) FPremierNoeud->FPrecedent = nullptr;
                delete n;
            }
        } catch (...) {
            // Whatever the exception, the open steps fold into the pass transaction, so the
            // handlers below have only t0 to settle.
            if (courante) courante->CommitOuRollback(false);
            throw;
        }
        if (courante) courante->CommitOuRollback(false);
        courante.reset();
        if (prochaine->EstVide() || prochaine->FProfondeur > AProfondeurLimite) {
            // Some node was cut short at the limit, so the failure says nothing about deeper
            // searches. Otherwise the result is nil: no candidate was left to follow.
            if (limite) throw EResoluteurLimite(MessageLimiteProfondeur());
            prochaine.reset();
        }
    } catch (const EResoluteurInterruptionCommit &) {
        // Also reached by any exception type derived from this one. The other handlers roll the
        // pass back.
        if (t0) t0->Commit();
        throw;
    } catch (const std::bad_alloc &) {
        ++CompteursSquelette.Rollbacks;
        if (t0) t0->Rollback();
        // Turned into the solver's own type, with the depth and the number of nodes, so that
        // Lancer can give up this item and go on with the others.
        throw EResoluteurOutOfMemory(FProfondeur, MessageOutOfMemory(FNbNoeuds));
    } catch (...) {
        ++CompteursSquelette.Rollbacks;
        if (t0) t0->Rollback();
        throw;
    }
    ++CompteursSquelette.Rollbacks;
    // A pass that ends normally only prepares nodes. The base goes back to its state before the
    // pass, and the next one replays the steps it needs.
    t0->Rollback();
    return prochaine;
}

template <class T>
TypeListeCardinal
TPasseResoluteur<T>::Lancer(const TCardinalDynArray &ACoursAReplacer,
                            IPlaceurResoluteur<T> &APlaceur, IControleResoluteur &AOptions,
                            int32_t APremierePasseEnLargeur, TypeProfondeur AProfondeurLimite,
                            TBatchPoses<T> *ABatch) {
    // Starts with all the items. One is removed when its search is exhausted, gives a definitive
    // solution, or ends on an inconsistency or a lack of memory that the run survives. One stopped
    // by the depth limit, or solved as a mere improvement, stays.
    TypeListeCardinal resultat;
    for (uint32_t c : ACoursAReplacer) resultat.Add(c);
    NumeroReplacementSuivant = 0;
    const int32_t nombreCours = int32_t(ACoursAReplacer.size());
    std::vector<std::unique_ptr<TPasseResoluteur>> passes;
    passes.reserve(size_t(nombreCours));
    for (uint32_t c : ACoursAReplacer) passes.push_back(Create0(APlaceur, c));
    APlaceur.Debut();
    // A stop left over from an earlier run would end this one at its first node.
    InterruptionDebug = false;
    // Ends the run on every exit. The passes are freed while the placer is still in its run, then
    // Fin is called. A destructor is noexcept by default, so without noexcept(false) an exception
    // from Fin would terminate the program.
    struct TFin {
        std::vector<std::unique_ptr<TPasseResoluteur>> &Passes;
        IPlaceurResoluteur<T> &Placeur;
        ~TFin() noexcept(false) {
            Passes.clear();
            Placeur.Fin();
        }
    } fin{passes, APlaceur};

    // The depth at which the caller's first width applies; none for a width of 0.
    TypeProfondeur premiereProfondeur = -1;
    // Example with a width of 4 and a limit of 8. A single item goes depth first from depth 0 to
    // 4. Several items first make a breadth-first pass at depth 0, then go depth first from 1 to
    // 4. With a limit of 3, below the width, even several items apply it at depth 0.
    if (APremierePasseEnLargeur != 0)
        premiereProfondeur =
            (AProfondeurLimite < APremierePasseEnLargeur || nombreCours == 1) ? 0 : 1;
    TypeEnsembleCardinal fractionnes;
    try {
        // Recounted in each round as the items whose search goes on; the run ends after a round
        // that leaves none.
        int32_t actifs = nombreCours;
        while (actifs != 0) {
            const int32_t nombre = actifs;
            actifs = 0;
            int32_t rang = 0;
            AOptions.DebutTour();
            TypeProfondeur minimum = INT_MAX;
            for (int32_t i = 0; i < nombreCours; ++i) {
                if (!passes[size_t(i)]) continue;
                const uint32_t cours = ACoursAReplacer[i];
                ++rang;
                TPasseResoluteur &passe = *passes[size_t(i)];
                // A deeper pass waits so that the others can catch up. Example: three items are at
                // depth 1 and the second is solved. The first and third restart at 0, and the
                // third is explored in the same round and moves to 1. In the next round the first
                // is explored at 0 and the third waits.
                if (passe.FProfondeur > minimum) {
                    AOptions.DebutPasse(minimum, rang, nombre, cours, 0);
                    ++actifs;
                    continue;
                }
                // The cache goes with the position in the list, so each item finds its own again
                // from round to round.
                APlaceur.SelectionnerCache(cours, i);
                minimum = passe.FProfondeur;
                const bool premiere = passe.FProfondeur == premiereProfondeur;
                // The depth shown to the user: the width when it applies in this pass, otherwise
                // one more than the depth of the pass.
                const TypeProfondeur rapportee =
                    premiere ? APremierePasseEnLargeur : passe.FProfondeur + 1;
                AOptions.DebutPasse(rapportee, rang, nombre, cours, passe.FNbNoeuds);
                try {
                    // Outside the chosen depth a width of 0 is passed, which makes the pass
                    // breadth first.
                    std::unique_ptr<TPasseResoluteur> suivante = passe.Resoudre(
                        AOptions, premiere ? APremierePasseEnLargeur : 0, AProfondeurLimite);
                    if (!suivante) {
                        AOptions.FinCours(cours, cResolPasseVide, rapportee, QString(), {});
                        // Exhausted within the limit: another attempt would meet the same
                        // candidates, so the item leaves the result.
                        resultat.RemoveOnce(cours);
                        passes[size_t(i)].reset();
                    } else {
                        ++actifs;
                        passes[size_t(i)] = std::move(suivante);
                    }
                } catch (const EResoluteurResolu &e) {
                    // The reference passe is invalid from here on. The solution's steps live on
                    // through the pointer in the exception.
                    passes[size_t(i)].reset();
                    const IReplacement<T> solution =
                        std::static_pointer_cast<TReplacement<T>>(e.Solution);
                    // The set of fractionated items serves all the solutions of the run, so a
                    // later one records an item fractionated by an earlier one correctly.
                    if (ABatch) solution->AjouterPosesAuBatch(*ABatch, fractionnes, APlaceur);
                    AOptions.FinCours(cours, cResolSucces, rapportee,
                                      solution->Description(true, APlaceur), e.CoursDeplaces);
                    // The base has changed: every other item starts again from its root.
                    for (int32_t j = 0; j < nombreCours; ++j) {
                        // Searches that have already ended are not reopened; only those still
                        // running restart.
                        if (j == i || !passes[size_t(j)]) continue;
                        passes[size_t(j)] = Create0(APlaceur, ACoursAReplacer[j]);
                        APlaceur.SelectionnerCache(0, j);
                    }
                    if (e.Definitif) resultat.RemoveOnce(cours);
                } catch (const EResoluteurLimite &e) {
                    // The item stays in the result, as a search with a higher limit may still find
                    // a place.
                    passes[size_t(i)].reset();
                    AOptions.FinCours(cours, cResolLimite, rapportee, e.Message(), {});
                } catch (const EResoluteurOutOfMemory &e) {
                    // The nodes are freed first, which gives memory back before anything is
                    // reported.
                    passes[size_t(i)].reset();
                    // A single item whose pass has gone beyond the first width lets the exception
                    // out to the caller. In the other cases the item is given up and the run goes
                    // on.
                    if (nombreCours == 1 && rapportee > APremierePasseEnLargeur) {
                        AOptions.FinCours(cours, cResolLimite, rapportee, e.Message(), {});
                        throw;
                    }
                    AOptions.FinCours(cours, cResolException, rapportee, e.Message(), {});
                    resultat.RemoveOnce(cours);
                } catch (const EResoluteurBug &) {
                    // An inconsistency costs this item only: its pass was rolled back in Resoudre,
                    // and the other items continue.
                    passes[size_t(i)].reset();
                    AOptions.FinCours(cours, cResolException, rapportee,
                                      QStringLiteral("bug détecté !!!"), {});
                    resultat.RemoveOnce(cours);
                }
            }
        }
    } catch (const EResoluteurInterruptionRollback &e) {
        AOptions.FinCours(0, cResolAbort, -1, e.Message(), {});
        // After a stop no item is offered for another attempt, not even those whose search had not
        // ended.
        resultat.Clear();
    } catch (const EResoluteurResolu &) {
        throw;
    } catch (const EResoluteurInterruptionCommit &e) {
        // The work of the interrupted pass has already been committed by Resoudre; here the stop
        // is only reported.
        AOptions.FinCours(0, cResolCommit, -1, e.Message(), {});
        resultat.Clear();
    }
    return resultat;
}

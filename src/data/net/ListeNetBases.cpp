/*
 * Keeps the open bases in a vector indexed by base number, where an entry without a Net is a hole.
 * CreerNetBase and SupprimerNetBase change the entries, then tell FMaj and the subscribed
 * listeners, in that order. The static methods find the registered list through the process
 * registry and answer with nil, false or an empty text when there is none. The current base number
 * lives outside the list, in a process-wide variable.
 */
#include "data/net/ListeNetBases.h"

#include "data/base/BaseXi.h"
#include "data/base/MajGlobalesTablesXi.h"

namespace {
// Not tied to the entries: removing the base of this number leaves the value as it is.
uint32_t GNumeroBaseCourante = 0;
} // namespace

TListeNetBases::TListeNetBases(const TPtr<IInstanciateurBase> &AInstanciateur,
                               TMajGlobalesTablesXi *AMaj)
    : TObjetInterfacable(true), FInstanciateur(AInstanciateur), FMaj(AMaj) {}

void TListeNetBases::Destroy() {
    // Runs first, while the listeners are still subscribed, so that they hear of each removal.
    FermerTout();
    FAbonnes.clear();
    FExtensions.Vider();
    FInstanciateur = TPtr<IInstanciateurBase>();
    TObjetInterfacable::Destroy();
}

// A hole counts as absent, like a number past the end. The pointer must not be kept across a
// creation or a removal, since both can resize the vector.
TListeNetBases::TEntree *TListeNetBases::Entree(uint32_t ANumero) {
    return ANumero < FEntrees.size() && FEntrees[ANumero].Net ? &FEntrees[ANumero] : nullptr;
}

bool TListeNetBases::ExisteNetBase() {
    for (const TEntree &e : FEntrees)
        if (e.Net) return true;
    return false;
}

TNetBase *TListeNetBases::CreerNetBase(uint32_t ANumero, IInstanciateurBase *AInstanciateur) {
    IInstanciateurBase *instanciateur = AInstanciateur ? AInstanciateur : FInstanciateur.get();
    if (!instanciateur) return nullptr;
    // Without an instantiator the old entry is untouched, but from here on it is gone even if
    // CreerBase gives nothing.
    SupprimerNetBase(ANumero);
    TPtr<IInterface> reference;
    const TPtr<TNetBase> net = instanciateur->CreerBase(ANumero, reference);
    if (!net) return nullptr;
    net->SetNumeroBase(ANumero);
    // With two entries, number 4 grows the vector to five and leaves 2 and 3 as holes.
    if (FEntrees.size() <= ANumero) FEntrees.resize(size_t(ANumero) + 1);
    TEntree &e = FEntrees[ANumero];
    e.Net = net;
    e.BaseXi = net->BaseXi();
    e.Reference = reference;
    e.Nom.clear();
    if (FMaj) FMaj->MettreAJour(int32_t(ANumero), e.BaseXi);
    // The loop runs over a copy of the list, so a listener may unsubscribe during its call.
    for (IAbonneListeNetBases *a : QList(FAbonnes)) a->NetBaseAjoutee(ANumero, net.get());
    return net.get();
}

void TListeNetBases::SupprimerNetBase(uint32_t ANumero) {
    TEntree *e = Entree(ANumero);
    if (!e) return;
    // Moved out before anyone is told: a listener that asks for this number finds nothing, yet
    // still receives the live base. Holes at the end are trimmed afterwards, so Nombre is the
    // highest open number plus one.
    TEntree entree = std::move(*e);
    *e = TEntree();
    if (FMaj) FMaj->MettreAJour(int32_t(ANumero), nullptr);
    for (IAbonneListeNetBases *a : QList(FAbonnes)) a->NetBaseRetiree(ANumero, entree.Net.get());
    // The stored base goes before its in-memory base.
    entree.Net->Free();
    entree.Net = TPtr<TNetBase>();
    if (entree.BaseXi) entree.BaseXi->Free();
    entree.Reference = TPtr<IInterface>();
    while (!FEntrees.empty() && !FEntrees.back().Net) FEntrees.pop_back();
}

TNetBase *TListeNetBases::GetNetBaseParNumero(uint32_t ANumero) {
    TEntree *e = Entree(ANumero);
    return e ? e->Net.get() : nullptr;
}

TBaseXi *TListeNetBases::GetBaseXiParNumero(uint32_t ANumero) {
    TEntree *e = Entree(ANumero);
    return e ? e->BaseXi : nullptr;
}

bool TListeNetBases::EstChargee(uint32_t ANumero) {
    TNetBase *n = GetNetBaseParNumero(ANumero);
    return n && n->AEtat(EtatNetBaseChargee);
}

bool TListeNetBases::EstModifiee(uint32_t ANumero) {
    TNetBase *n = GetNetBaseParNumero(ANumero);
    return n && n->AEtat(EtatNetBaseChargee) && n->EstModifiee();
}

QString TListeNetBases::NomBase(uint32_t ANumero) {
    TEntree *e = Entree(ANumero);
    if (!e) return {};
    // A name set to empty brings the file name back.
    return e->Nom.isEmpty() ? e->Net->NomFichierSansRepertoire() : e->Nom;
}

void TListeNetBases::SetNomBase(uint32_t ANumero, const QString &ANom) {
    if (TEntree *e = Entree(ANumero)) e->Nom = ANom;
}

void TListeNetBases::FermerNetBase(uint32_t ANumero) {
    if (TNetBase *n = GetNetBaseParNumero(ANumero)) n->Fermer(false);
}

void TListeNetBases::FermerTout() {
    // Goes from the highest number down, because a removal trims the end of the vector; Entree
    // accepts numbers that have fallen past it. Nothing is saved, as FermerNetBase passes false.
    for (uint32_t n = uint32_t(FEntrees.size()); n-- > 0;) {
        FermerNetBase(n);
        SupprimerNetBase(n);
    }
}

// With 0 and 2 open the answer is 1, or 3 when 1 is excluded. With an empty list and 0 excluded it
// is 1.
uint32_t TListeNetBases::PremierNumeroLibre(uint32_t AExclu) {
    const uint32_t nombre = uint32_t(FEntrees.size());
    for (uint32_t n = 0; n < nombre; ++n)
        if (!FEntrees[n].Net && n != AExclu) return n;
    return nombre == AExclu ? nombre + 1 : nombre;
}

void TListeNetBases::Abonner(IAbonneListeNetBases *AAbonne) {
    if (AAbonne && !FAbonnes.contains(AAbonne)) FAbonnes.append(AAbonne);
}

TNetBase *TListeNetBases::CreerNetBaseAuxiliaire(IInstanciateurBase *AInstanciateur) {
    // Excluding 0 keeps an auxiliary base from taking the displayed base's number, even when that
    // number is free.
    return CreerNetBase(PremierNumeroLibre(0), AInstanciateur);
}

void TListeNetBases::LibererNetBaseAuxiliaire(uint32_t ANumero) {
    FermerNetBase(ANumero);
    SupprimerNetBase(ANumero);
}

IListeNetBases *TListeNetBases::Liste() {
    TPtr<IListeNetBases> liste;
    // The registry keeps the list; the answer stays valid while it is registered.
    return TryGetExtension<IListeNetBases>(liste) ? liste.get() : nullptr;
}

TNetBase *TListeNetBases::NetBase(uint32_t ANumero) {
    IListeNetBases *l = Liste();
    return l ? l->GetNetBaseParNumero(ANumero) : nullptr;
}

QString TListeNetBases::NomFichierNetBase(uint32_t ANumero) {
    TNetBase *n = NetBase(ANumero);
    return n ? n->NomFichierSansRepertoire() : QString();
}

QString TListeNetBases::RepertoireNetBase(uint32_t ANumero) {
    TNetBase *n = NetBase(ANumero);
    return n ? n->RepertoireFichier() : QString();
}

QString TListeNetBases::NomBaseDe(uint32_t ANumero) {
    IListeNetBases *l = Liste();
    return l ? l->NomBase(ANumero) : QString();
}

bool TListeNetBases::EstNetBaseChargee(uint32_t ANumero) {
    IListeNetBases *l = Liste();
    return l && l->EstChargee(ANumero);
}

// Being listed is enough; the base need not be loaded.
bool TListeNetBases::EstNetBaseOuverte(uint32_t ANumero) { return NetBase(ANumero); }

bool TListeNetBases::EstBaseModifiee(uint32_t ARang) {
    IListeNetBases *l = Liste();
    return l && l->EstModifiee(ARang);
}

uint32_t TListeNetBases::NumeroBaseCourante() { return GNumeroBaseCourante; }

void TListeNetBases::SetNumeroBaseCourante(uint32_t ANumero) { GNumeroBaseCourante = ANumero; }

TNetBase *TListeNetBases::BaseParNumero(uint32_t ANumero) {
    return ANumero <= 3 ? NetBase(ANumero) : nullptr;
}

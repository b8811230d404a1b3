#include "core/objets/MetaInfo.h"

TMetaInfo::TMetaInfo(const TGUID &AGuid, bool AGuidValide, const QString &ANom)
    : TObjetInterfacableExtensible(true), FGuid(AGuid), FGuidValide(AGuidValide), FNom(ANom) {}

TPtr<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() {
    return TSingletonMetaInfo::GetMetaInfoClasse(ClasseObjet());
}

TMetaInfoClasse::TMetaInfoClasse(TClass AClasse, const TPtr<IMetaInfoClasse> &AParent)
    : TMetaInfo(TGUID{}, false, AClasse->ClassName().toUpper()), FClasse(AClasse),
      FParent(AParent) {}

void TMetaInfoClasse::Destroy() {
    FParent = nullptr;
    TMetaInfo::Destroy();
}

TListeMetaInfo::TListeMetaInfo() = default;

TListeMetaInfo::~TListeMetaInfo() {
    FParGuid.clear();
    FParNom.clear();
}

TPtr<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID &AGuid, const QString &ANom,
                                            const QStringList &AAlias) {
    const auto it = FParGuid.constFind(AGuid);
    if (it != FParGuid.constEnd()) return it.value();
    TPtr<IMetaInfo> m(Creer<TMetaInfo>(AGuid, true, ANom).get());
    FParGuid.insert(AGuid, m);
    FParNom[Cle(ANom)].append(m);
    for (const QString &alias : AAlias) FParNom[Cle(alias)].append(m);
    return m;
}

TPtr<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(TClass AClasse) {
    if (!AClasse) return {};
    const QString cle = Cle(AClasse->ClassName());
    for (const TPtr<IMetaInfo> &m : FParNom.value(cle)) {
        TPtr<IMetaInfoClasse> mc;
        if (Supports(m, mc) && mc->GetClasse() == AClasse) return mc;
    }
    const TPtr<IMetaInfoClasse> parent = GetMetaInfoClasse(AClasse->ClassParent());
    TPtr<IMetaInfoClasse> mc(Creer<TMetaInfoClasse>(AClasse, parent).get());
    FParNom[cle].append(TPtr<IMetaInfo>(static_cast<IMetaInfo *>(mc.get())));
    return mc;
}

TPtr<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(const QString &ANom) {
    // A look-up never adds a key: names read from a stream must not grow the registry.
    const auto it = FParNom.constFind(Cle(ANom));
    return it != FParNom.constEnd() && it->size() == 1 ? it->first() : TPtr<IMetaInfo>();
}

TListeMetaInfo *TSingletonMetaInfo::FListe = nullptr;
std::recursive_mutex *TSingletonMetaInfo::FSection = nullptr;

TListeMetaInfo &TSingletonMetaInfo::GetListeMetaInfo() {
    if (!FListe) {
        FSection = new std::recursive_mutex;
        FListe = new TListeMetaInfo;
        EnregistrerClasse<TSingletonMetaInfo>();
    }
    return *FListe;
}

TPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID &AGuid, const QString &ANom,
                                                const QStringList &AAlias) {
    return GetListeMetaInfo().GetMetaInfo(AGuid, ANom, AAlias);
}

TPtr<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(TClass AClasse) {
    return GetListeMetaInfo().GetMetaInfoClasse(AClasse);
}

TPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(const QString &ANom) {
    return GetListeMetaInfo().GetMetaInfoParNom(ANom);
}

void TSingletonMetaInfo::EntrerSectionCritique() {
    GetListeMetaInfo();
    FSection->lock();
}

void TSingletonMetaInfo::SortirSectionCritique() { FSection->unlock(); }

void TSingletonMetaInfo::Finaliser() {
    delete std::exchange(FSection, nullptr);
    delete std::exchange(FListe, nullptr);
}

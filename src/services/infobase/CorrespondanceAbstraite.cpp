/*
 * Moves typed resources between a base, an XML document and a second correspondence used for
 * checking. Each type has one state holding its containers, numbered from 1, and maps that
 * translate base numbers, document ids and the other side's ids into those numbers. References
 * pull in what they need: reading a base creates the referenced containers, writing one writes
 * them first, and the result is remembered for later references. A document is instead read in two
 * passes, ids before contents. FAction says which of these runs, and the links come after the
 * containers.
 */
#include "services/infobase/CorrespondanceAbstraite.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ErreursInfoBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/xml/XMLUtils.h"

#include <typeinfo>

TAV_RESSOURCE(CorrespondanceAbstraite, RS_ObjetManquant, "Objet manquant")
TAV_RESSOURCE(CorrespondanceAbstraite, RS_NombreConteneurs, "Nombre de conteneur différents")
TAV_RESSOURCE(CorrespondanceAbstraite, RS_ErreurInconnue, "Erreur Inconnue")
TAV_RESSOURCE(CorrespondanceAbstraite, RS_IdentifiantsNonNuls, "des identifiants (1..4294967295)")
TAV_RESSOURCE(CorrespondanceAbstraite, RS_IdentifiantDouble,
              "élément %s : id %d aux lignes %d et %d")
TAV_RESSOURCE(CorrespondanceAbstraite, RS_ReferenceCirculaire, "Référence circulaire : %s")

namespace {
QString TexteCorrespondance(const TChaineRessource &ARessource) {
    return ChargerChaineRessourceTraduite(ARessource);
}
} // namespace

// What is kept for one type of resource. A container id is a position in Info plus one, and 0
// stands for no container. Info and FilsDuPere grow together, while ResSelect and EnEcriture catch
// up when they are used.
struct TCorrespondanceBaseXML::TEtatType {
    QString Nom;
    TGenerateurConteneur *Generateur = nullptr;
    std::vector<std::unique_ptr<TConteneur>> Info; // element n-1 is container n
    // Base number -> container id.
    MappingCardinalCardinal MapLectureBase{false};
    // Container id -> number in the base written; an id absent from it has not been written yet.
    MappingCardinalCardinal MapEcritureBase{true};
    // Document id -> container id, filled by the first pass over the document.
    MappingCardinalCardinal MapLectureXML{false};
    // Container id of the other correspondence -> container id here.
    MappingCardinalCardinal MapComparaison{true};
    // Child -> father, both container ids; a container with an entry is written inside its
    // father's element.
    MappingCardinalCardinal LienPereFils{false};
    // Element n-1 holds the children of container n.
    QList<TypeEnsembleCardinal> FilsDuPere;
    // Empty: every container counts as selected.
    QList<bool> ResSelect;
    // Document id -> line of its element, to name both lines of a duplicate.
    std::unordered_map<uint32_t, int32_t> LignesIds;
    // Element n-1 is true while container n is being written, which is how a circular reference is
    // noticed.
    std::vector<bool> EnEcriture;
};

// --- class operations ---

uint32_t TClasseConteneur::PremierePasseXML(const TPtr<IElementXml> &AElement) const {
    // Zero is refused because the correspondence uses it for "no resource".
    return LireCardinalBorne(AElement, QStringLiteral("id"), 1, UINT32_MAX,
                             TexteCorrespondance(CorrespondanceAbstraite_RS_IdentifiantsNonNuls));
}

// --- TConteneur ---

bool TConteneur::CompareInfo(TConteneur &AAutre) { return typeid(*this) == typeid(AAutre); }

// The secondary containers read the same record as their owner, after it.
void TConteneur::LireDepuisBase(TBaseXi &ABase, uint32_t ANumero) {
    LectureBase(ABase, ANumero);
    for (auto &c : FConteneur) c->LireDepuisBase(ABase, ANumero);
}

// The owner goes first, as its number n is what the secondary containers receive as father. With 0
// there is nothing to attach them to, and they are left out.
uint32_t TConteneur::EcrireDansBase(TBaseXi &ABase, uint32_t APere, const QString &APrefixe) {
    const uint32_t n = EcritureBase(ABase, APere, APrefixe);
    if (n != 0)
        for (auto &c : FConteneur) c->EcrireDansBase(ABase, n, APrefixe);
    return n;
}

// Pairs secondary containers by dynamic type, whatever their order, then compares the owners. The
// search starts from this side: each secondary container here needs a partner in the other.
bool TConteneur::CompareInfoCont(TConteneur &AAutre) {
    for (auto &c : FConteneur) {
        TConteneur *meme = nullptr;
        const TConteneur &cherche = *c;
        for (auto &a : AAutre.FConteneur)
            if (const TConteneur &candidat = *a; typeid(candidat) == typeid(cherche)) {
                meme = a.get();
                break;
            }
        if (!meme || !c->CompareInfo(*meme)) return false;
    }
    return CompareInfo(AAutre);
}

// Owner and secondary containers share one element. The secondary ones read before the owner,
// whose result is returned; EcrireDansXML goes the other way round.
uint32_t TConteneur::LireDansXML(const TPtr<IElementXml> &AElement) {
    for (auto &c : FConteneur) c->LireDansXML(AElement);
    return LectureEcritureXML(false, AElement);
}

void TConteneur::EcrireDansXML(const TPtr<IElementXml> &AElement) {
    LectureEcritureXML(true, AElement);
    for (auto &c : FConteneur) c->EcrireDansXML(AElement);
}

// Reaches the secondary containers only; the owner's own record is not deleted here.
void TConteneur::SupprimerRelationsBase(TBaseXi &ABase) {
    for (auto &c : FConteneur) c->SupprimerBase(ABase);
}

// The back pointer lets AjouterDependance climb to the owner, whose list is the one a selection
// follows.
void TConteneur::AjouteConteneur(std::unique_ptr<TConteneur> AConteneur) {
    AConteneur->FConteneurPere = this;
    FConteneur.push_back(std::move(AConteneur));
}

uint32_t TConteneur::NumeroEcritDansBase(const QString &AType, uint32_t AId, uint32_t APere) {
    return FCorrespondant->NumeroEcritDansBaseRessource(AType, AId, APere);
}

// Besides translating, notes the reference as a dependence, so that selecting this container later
// also selects the one it refers to.
uint32_t TConteneur::NumeroEquivalentBase(const QString &AType, uint32_t ANumeroBase,
                                          uint32_t APere) {
    const uint32_t id = FCorrespondant->NumeroEquivalentBaseRessource(AType, ANumeroBase, APere);
    AjouterDependance(AType, id);
    return id;
}

uint32_t TConteneur::NumeroEquivalentXML(const QString &AType, uint32_t AIdDocument) {
    const uint32_t id = FCorrespondant->NumeroEquivalentXMLRessource(AType, AIdDocument);
    AjouterDependance(AType, id);
    return id;
}

// Translates without noting a dependence: the reference was made by a container of the other
// correspondence.
uint32_t TConteneur::NumeroEquivalentComparaison(const QString &AType, uint32_t AIdAutre) {
    return FCorrespondant->NumeroEquivalentComparaisonRessource(AType, AIdAutre);
}

// Gathers the references on the topmost container, with one entry per type. An id of 0 refers to
// nothing and is dropped.
void TConteneur::AjouterDependance(const QString &AType, uint32_t AId) {
    if (AId == 0) return;
    if (FConteneurPere) {
        FConteneurPere->AjouterDependance(AType, AId);
        return;
    }
    for (TypeElementRess &e : FDepend)
        if (e.Genre == AType) {
            e.Liste.Add(AId);
            return;
        }
    FDepend.append(TypeElementRess{AType, TypeEnsembleCardinal{AId}});
}

// --- TGenerateurConteneur ---

std::unique_ptr<TConteneur>
TGenerateurConteneur::GenererConteneur(uint32_t ANum, TCorrespondance *ACorrespondant) const {
    // FParametres and FValeur run in parallel, so each parameter needs its value at the same
    // index. The owner and its secondary containers receive the same settings.
    std::unique_ptr<TConteneur> c = FConteneurPrimaire->Create(ANum, ACorrespondant);
    for (qsizetype i = 0; i < FParametres.size(); ++i) c->SetParametre(FParametres[i], FValeur[i]);
    for (TConteneurClass s : FConteneursSecondaires) {
        std::unique_ptr<TConteneur> sec = s->Create(ANum, ACorrespondant);
        sec->SetGenre(FConteneurPrimaire->NomNoeudXML());
        // Kept because sec is empty after the move; the container itself does not change address.
        TConteneur *p = sec.get();
        c->AjouteConteneur(std::move(sec));
        for (qsizetype i = 0; i < FParametres.size(); ++i)
            p->SetParametre(FParametres[i], FValeur[i]);
    }
    return c;
}

// --- free operations ---

QList<uint32_t> OrdreDesConteneurs(uint32_t ACount, bool AGarderOrdre, std::mt19937 &AGenerateur) {
    // A Fisher-Yates shuffle of the positions 0..ACount-1: for 3, j = 2 draws k from 0..2, then j
    // = 1 draws from 0..1. The generator is shared by reference, so each shuffle continues the
    // sequence of the one before.
    QList<uint32_t> a;
    a.resize(qsizetype(ACount));
    for (uint32_t i = 0; i < ACount; ++i) a[i] = i;
    // Below 2 there is nothing to swap, and with 0 the unsigned ACount - 1 would wrap round.
    if (AGarderOrdre || ACount < 2) return a;
    for (uint32_t j = ACount - 1; j >= 1; --j) {
        const uint32_t k = std::uniform_int_distribution<uint32_t>(0, j)(AGenerateur);
        if (k != j) std::swap(a[j], a[k]);
    }
    return a;
}

// Chains two maps: if A takes 3 to 120 and B takes 120 to 5, the result takes 3 to 5. Only the
// keys of A are walked.
MappingCardinalCardinal ComposerCorrespondances(const MappingCardinalCardinal &A,
                                                const MappingCardinalCardinal &B) {
    MappingCardinalCardinal r(true);
    for (int32_t i = 0; i < A.Count(); ++i) {
        const uint32_t k = A.KeyOfIndex(i);
        r.SetValue(k, B.GetValue(A.GetValue(k)));
    }
    return r;
}

// --- TCorrespondanceBaseXML ---

TCorrespondanceBaseXML::TCorrespondanceBaseXML(TGenerateursConteneurs AGenerateurs,
                                               TLiensRessources ALiens)
    : FGenerateurs(std::move(AGenerateurs)), FLienRessources(std::move(ALiens)) {
    // FTypes and FEtats are filled in step, since PositionType finds an index in one that is used
    // in the other. The order of the generators is also the order in which types are written.
    for (auto &g : FGenerateurs) {
        auto e = std::make_unique<TEtatType>();
        e->Nom = g->NomNoeudXML();
        e->Generateur = g.get();
        FTypes.append(e->Nom);
        FEtats.push_back(std::move(e));
    }
}

// Containers first, then links, then generators, as they were made.
TCorrespondanceBaseXML::~TCorrespondanceBaseXML() {
    for (auto &e : FEtats) e->Info.clear();
    FLienRessources.clear();
    // The states hold plain pointers to the generators, so they go before them.
    FEtats.clear();
    FGenerateurs.clear();
}

// Gives -1 for a type without a generator; callers turn that into 0, an empty result or no action.
int32_t TCorrespondanceBaseXML::PositionType(const QString &AType) const {
    return int32_t(FTypes.indexOf(AType));
}

TCorrespondanceBaseXML::TEtatType *TCorrespondanceBaseXML::Etat(const QString &AType) {
    const int32_t p = PositionType(AType);
    return p < 0 ? nullptr : FEtats[size_t(p)].get();
}

uint32_t TCorrespondanceBaseXML::NombreConteneurs(const QString &AType) const {
    const int32_t p = PositionType(AType);
    return p < 0 ? 0 : uint32_t(FEtats[size_t(p)]->Info.size());
}

// Writes a container the first time its number is asked for, then answers from MapEcritureBase.
// Writing may ask for the numbers of referenced containers and so come back here, which puts those
// into the base first, whatever the order of the types. APere counts only in the call that writes.
uint32_t TCorrespondanceBaseXML::NumeroEcritDansBaseRessource(const QString &AType, uint32_t AId,
                                                              uint32_t APere) {
    TEtatType *e = Etat(AType);
    if (!e || AId == 0 || AId > e->Info.size()) return 0;
    uint32_t n = 0;
    if (e->MapEcritureBase.TryGetValue(AId, n)) return n;
    // Containers may have been created since the last call.
    if (e->EnEcriture.size() < e->Info.size()) e->EnEcriture.resize(e->Info.size(), false);
    const int32_t t = PositionType(AType);
    // Coming back to a container still being written means that its references form a loop, which
    // no order of writing can satisfy. The message starts at the repeated entry: with C 5, A 1 and
    // B 2 in progress and A 1 asked for again, it names A 1, B 2 and A 1, and leaves C 5 out.
    if (e->EnEcriture[AId - 1]) {
        QString chaine;
        bool dedans = false;
        for (const auto &[type, id] : FEnEcriture) {
            dedans = dedans || (type == t && id == AId);
            if (dedans) chaine += FTypes[type] + u' ' + QString::number(id) + QStringLiteral(" → ");
        }
        chaine += AType + u' ' + QString::number(AId);
        LeverDocumentInvalide(
            Format(TexteCorrespondance(CorrespondanceAbstraite_RS_ReferenceCirculaire), chaine));
    }
    e->EnEcriture[AId - 1] = true;
    FEnEcriture.emplace_back(t, AId);
    try {
        n = e->Info[AId - 1]->EcrireDansBase(*FBaseXi, APere, FPrefix);
    } catch (...) {
        // The marks are undone on the way out; left behind, they would make a later request look
        // circular.
        e->EnEcriture[AId - 1] = false;
        FEnEcriture.pop_back();
        throw;
    }
    e->EnEcriture[AId - 1] = false;
    FEnEcriture.pop_back();
    // Recorded even when n is 0, so a container that gave no number is not written again.
    e->MapEcritureBase.SetValue(AId, n);
    return n;
}

// From a document only the id is taken, and the contents wait for the second pass; from a base the
// record is read at once. In the other actions no container is created and the result is 0.
uint32_t TCorrespondanceBaseXML::CreerEtAssocier(TEtatType &AEtat, uint32_t ANumeroBase,
                                                 const TPtr<IElementXml> &AElement) {
    if (FAction != LectureXML && FAction != LectureBase) return 0;
    if (FAction == LectureXML) {
        // The id is checked before the container exists: a refused element leaves nothing.
        const uint32_t d = AEtat.Generateur->PremierePasseXML(AElement);
        const int32_t ligne = LigneDuNoeud(AElement);
        // emplace leaves an existing entry alone, so on a duplicate it->second is still the line
        // of the first element.
        const auto [it, nouveau] = AEtat.LignesIds.emplace(d, ligne);
        if (!nouveau)
            LeverDocumentInvalide(
                Format(TexteCorrespondance(CorrespondanceAbstraite_RS_IdentifiantDouble), AEtat.Nom,
                       int64_t(d), it->second, ligne));
        const uint32_t n = CreerRessource(AEtat.Nom);
        AEtat.MapLectureXML.SetValue(d, n);
        return n;
    }
    const uint32_t n = CreerRessource(AEtat.Nom);
    // The entry comes first: a reference back to this record while it reads resolves to n.
    AEtat.MapLectureBase.SetValue(ANumeroBase, n);
    // Reading may create more containers and make Info grow; held by unique_ptr, this one stays in
    // place meanwhile.
    AEtat.Info[n - 1]->LireDepuisBase(*FBaseXi, ANumeroBase);
    return n;
}

// Gives the container of a base record, reading the record on its first mention. An unknown type,
// number 0 or a record the generator rejects gives 0, and no container is made.
uint32_t TCorrespondanceBaseXML::NumeroEquivalentBaseRessource(const QString &AType,
                                                               uint32_t ANumeroBase,
                                                               uint32_t APere) {
    TEtatType *e = Etat(AType);
    if (!e || ANumeroBase == 0) return 0;
    uint32_t id = 0;
    if (e->MapLectureBase.TryGetValue(ANumeroBase, id)) {
        // Such a container wants a separate one for each further mention. The new one is not read
        // here, and the map keeps pointing at the first.
        if (e->Info[id - 1]->DoitCreerNouveau()) return CreerRessource(AType);
        return id;
    }
    // Without a base, only records already read can be resolved.
    if (!FBaseXi || !e->Generateur->EstRessourceCorrecte(*FBaseXi, ANumeroBase, APere)) return 0;
    CreerEtAssocier(*e, ANumeroBase, nullptr);
    return e->MapLectureBase.GetValue(ANumeroBase);
}

// Only looks up: the first pass must have met the id for it to resolve.
uint32_t TCorrespondanceBaseXML::NumeroEquivalentXMLRessource(const QString &AType,
                                                              uint32_t AIdDocument) {
    TEtatType *e = Etat(AType);
    return e && AIdDocument != 0 ? e->MapLectureXML.GetValue(AIdDocument) : 0;
}

uint32_t TCorrespondanceBaseXML::NumeroEquivalentComparaisonRessource(const QString &AType,
                                                                      uint32_t AIdAutre) {
    TEtatType *e = Etat(AType);
    return e ? e->MapComparaison.GetValue(AIdAutre) : 0;
}

// The search goes by value, the base number, and not by container id. 0 is excluded because a
// container written without a number is recorded with it.
bool TCorrespondanceBaseXML::EstDejaUtiliseParConteneur(const QString &AType,
                                                        uint32_t ANumeroBase) {
    TEtatType *e = Etat(AType);
    return e && ANumeroBase != 0 && e->MapEcritureBase.HasValue(ANumeroBase);
}

// Spreads the selection from one container to those it depends on, to its children, and on from
// each of these in the same way.
void TCorrespondanceBaseXML::SelectionnerRessourceAEnregistrer(const QString &AType, uint32_t AId) {
    TEtatType *e = Etat(AType);
    if (!e || AId == 0 || AId > e->Info.size()) return;
    // The first call ends the state where an empty list selects everything: from here on,
    // unflagged containers are out.
    if (e->ResSelect.size() < qsizetype(e->Info.size()))
        e->ResSelect.resize(qsizetype(e->Info.size()), false);
    // Flag first, so that mutual references end.
    if (e->ResSelect[AId - 1]) return;
    e->ResSelect[AId - 1] = true;
    const TListesRess depend = e->Info[AId - 1]->Depend();
    for (const TypeElementRess &d : depend)
        for (const uint32_t n : d.Liste.GetItems()) SelectionnerRessourceAEnregistrer(d.Genre, n);
    for (const uint32_t s : ListeFils(AType, AId).GetItems())
        SelectionnerRessourceAEnregistrer(AType, s);
}

bool TCorrespondanceBaseXML::IsSelected(const QString &AType, uint32_t AId) {
    TEtatType *e = Etat(AType);
    if (!e || AId == 0 || AId > e->Info.size()) return false;
    if (e->ResSelect.isEmpty()) return true;
    // A container created after the list was sized lies beyond its end and counts as unselected.
    return AId <= uint32_t(e->ResSelect.size()) && e->ResSelect[AId - 1];
}

TypeEnsembleCardinal TCorrespondanceBaseXML::ListeFils(const QString &AType, uint32_t AId) {
    TEtatType *e = Etat(AType);
    if (!e || AId == 0 || AId > uint32_t(e->FilsDuPere.size())) return {};
    return e->FilsDuPere[AId - 1];
}

// Keeps the selected members, and 0 as well, which is no container: with only 2 selected, {0, 2,
// 5} becomes {0, 2}.
TypeEnsembleCardinal TCorrespondanceBaseXML::GetSubEns(const QString &AType,
                                                       const TypeEnsembleCardinal &AEns) {
    TEtatType *e = Etat(AType);
    if (!e) return {};
    if (e->ResSelect.isEmpty()) return AEns;
    TypeEnsembleCardinal r;
    for (const uint32_t n : AEns.GetItems())
        if (n == 0 || IsSelected(AType, n)) r.Add(n);
    return r;
}

// APosition counts from 0, unlike the container ids: container 3 is at position 2.
void TCorrespondanceBaseXML::AjouterALaRessource(const QString &AType, uint32_t APosition,
                                                 const QString &AAutreType, uint32_t AAutreNumero) {
    TEtatType *e = Etat(AType);
    if (e && APosition < e->Info.size()) e->Info[APosition]->AjouterRess(AAutreType, AAutreNumero);
}

// The next id is the size plus one, so ids keep their meaning only as long as nothing is taken out
// of Info. FilsDuPere must grow with it, being indexed the same way.
uint32_t TCorrespondanceBaseXML::CreerRessource(const QString &AType) {
    TEtatType *e = Etat(AType);
    if (!e) return 0;
    const auto n = uint32_t(e->Info.size() + 1);
    std::unique_ptr<TConteneur> c = e->Generateur->GenererConteneur(n, this);
    c->SetInfoBase(FInfoBase);
    for (auto &s : c->Secondaires()) s->SetInfoBase(FInfoBase);
    e->Info.push_back(std::move(c));
    e->FilsDuPere.append(TypeEnsembleCardinal());
    return n;
}

// Records the link both ways: child to father keeps the child from being written at top level,
// father to children lets writing and selection go down. The child is read from the base if
// needed.
uint32_t TCorrespondanceBaseXML::FilsRessource(const QString &AType, uint32_t APere,
                                               uint32_t ANumeroBaseFils) {
    TEtatType *e = Etat(AType);
    if (!e) return 0;
    const uint32_t fils = NumeroEquivalentBaseRessource(AType, ANumeroBaseFils, APere);
    if (fils != 0 && APere != 0 && APere <= uint32_t(e->FilsDuPere.size())) {
        e->LienPereFils.SetValue(fils, APere);
        e->FilsDuPere[APere - 1].Add(fils);
    }
    return fils;
}

// The child must already have its container from the first pass. It is linked to its father before
// it is filled, so the link exists while the child reads.
uint32_t TCorrespondanceBaseXML::LireFils(const QString &AType, uint32_t APere,
                                          const TPtr<IElementXml> &AElement) {
    TEtatType *e = Etat(AType);
    if (!e || APere == 0 || APere > uint32_t(e->FilsDuPere.size())) return 0;
    const uint32_t fils =
        NumeroEquivalentXMLRessource(AType, e->Generateur->PremierePasseXML(AElement));
    if (fils == 0) return 0;
    e->FilsDuPere[APere - 1].Add(fils);
    e->LienPereFils.SetValue(fils, APere);
    e->Info[fils - 1]->LireDansXML(AElement);
    return fils;
}

TConteneur *TCorrespondanceBaseXML::GetConteneur(const QString &AType, uint32_t AId) {
    TEtatType *e = Etat(AType);
    if (!e || AId == 0 || AId > e->Info.size()) return nullptr;
    return e->Info[AId - 1].get();
}

// During a comparison ANumero is a container here, while the report names the other side's. It is
// translated back through MapComparaison by value: if the other's 3 corresponds to 5 here, an
// error on 5 is reported for 3, with the base number 3 was written under.
void TCorrespondanceBaseXML::AjouterErreur(const QString &AType, uint32_t ANumero,
                                           const QString &AMessage) {
    TypeErreurAbs l{AType, ANumero, 0, AMessage};
    // Number 0 names the type as a whole: no container to translate.
    if (FAction == Comparaison && ANumero != 0) {
        TEtatType *e = Etat(AType);
        uint32_t cle = 0;
        if (e && !e->MapComparaison.HasValue(ANumero, cle)) cle = 0;
        l.Numero = cle;
        l.NumeroEcrit = FBaseComp ? FBaseComp->NumeroEcritDansBaseRessource(AType, cle, 0) : 0;
    }
    FErreurs.append(l);
}

// Base numbers in the order of the map; a caller that needs ascending numbers sorts them, as
// TContraitesPlacements::LireBase does.
QList<uint32_t> TCorrespondanceBaseXML::GetKeys(const QString &AType) {
    TEtatType *e = Etat(AType);
    QList<uint32_t> r;
    if (!e) return r;
    for (int32_t i = 0; i < e->MapLectureBase.Count(); ++i)
        r.append(e->MapLectureBase.KeyOfIndex(i));
    return r;
}

bool TCorrespondanceBaseXML::HasKey(const QString &AType, uint32_t ANumeroBase) {
    TEtatType *e = Etat(AType);
    return e && e->MapLectureBase.HasKey(ANumeroBase);
}

// Actions other than these two get an empty map.
MappingCardinalCardinal TCorrespondanceBaseXML::GetMap(const QString &AType, TypeAction AAction) {
    TEtatType *e = Etat(AType);
    if (e && AAction == LectureXML) return e->MapLectureXML;
    if (e && AAction == Comparaison) return e->MapComparaison;
    return MappingCardinalCardinal(false);
}

void TCorrespondanceBaseXML::PreparerLectureBase(TBaseXi &ABase) {
    FAction = LectureBase;
    FBaseXi = &ABase;
}

void TCorrespondanceBaseXML::AjouterElements(TBaseXi &ABase, const QString &AType,
                                             const QList<uint32_t> &ANumeros) {
    // Several calls on one base add to the same reading; only a change of action or of base sets
    // them again.
    if (FAction != LectureBase || FBaseXi != &ABase) PreparerLectureBase(ABase);
    TEtatType *e = Etat(AType);
    if (!e || ANumeros.isEmpty()) return;
    // A resource an earlier one referenced is read already: reading it again would carry it
    // twice.
    for (const uint32_t n : ANumeros) {
        uint32_t lu = 0;
        if (!e->MapLectureBase.TryGetValue(n, lu) &&
            e->Generateur->EstRessourceCorrecte(ABase, n, 0))
            CreerEtAssocier(*e, n, nullptr);
    }
    // The links read again after each call that brings numbers, so a LireBase must replace what it
    // held and not add to it, as TContraitesPlacements does by clearing its list.
    for (auto &l : FLienRessources) l->LireBase(*this, ABase);
}

// Registers the id of an element and those of the elements of the same type nested in it, at any
// depth, without reading their contents.
void TCorrespondanceBaseXML::PremierePasseXML(const QString &AType,
                                              const TPtr<IElementXml> &AElement) {
    TEtatType *e = Etat(AType);
    if (!e) return;
    CreerEtAssocier(*e, 0, AElement);
    for (TPtr<INoeudXml> n = AElement->firstChild(); n; n = n->nextSibling())
        if (n->nodeType() == ELEMENT_NODE && n->nodeName() == AType)
            PremierePasseXML(AType, Interroger<IElementXml>(n));
}

// Two passes, because an element may refer to one further down: the ids of every type are known
// before any content is read.
void TCorrespondanceBaseXML::LireXML(const TPtr<IElementXml> &ARacine) {
    FAction = LectureXML;
    const QList<TPtr<IElementXml>> enfants = ElementsFils(ARacine);
    for (const auto &el : enfants) {
        const QString nom = el->nodeName();
        if (PositionType(nom) >= 0) PremierePasseXML(nom, el);
    }
    for (const auto &el : enfants) {
        const QString nom = el->nodeName();
        TEtatType *e = Etat(nom);
        if (!e) continue;
        // The first pass has mapped this id, so pere is at least 1 and the index below holds.
        const uint32_t pere = e->MapLectureXML.GetValue(e->Generateur->PremierePasseXML(el));
        e->Info[pere - 1]->LireDansXML(el);
        for (const auto &s : ElementsFils(el)) {
            if (s->nodeName() != nom) continue;
            const uint32_t fils = e->MapLectureXML.GetValue(e->Generateur->PremierePasseXML(s));
            e->FilsDuPere[pere - 1].Add(fils);
            e->LienPereFils.SetValue(fils, pere);
            e->Info[fils - 1]->LireDansXML(s);
        }
    }
    // Links refer to containers by document id, so they come once these are registered and filled.
    for (auto &l : FLienRessources) l->LireXML(*this, ARacine);
}

// Children are written without testing their own flag: selecting a father through
// SelectionnerRessourceAEnregistrer has selected them too.
void TCorrespondanceBaseXML::EcrireConteneurEtFils(TEtatType &AEtat, uint32_t AId,
                                                   const TPtr<IElementXml> &ARacine) {
    TPtr<IDocumentXml> doc = ARacine->ownerDocument();
    TPtr<IElementXml> el = doc->createElement(AEtat.Nom);
    ARacine->appendChild(el);
    AEtat.Info[AId - 1]->EcrireDansXML(el);
    for (const uint32_t s : AEtat.FilsDuPere[AId - 1].GetItems()) {
        TPtr<IElementXml> fils = doc->createElement(AEtat.Nom);
        el->appendChild(fils);
        AEtat.Info[s - 1]->EcrireDansXML(fils);
    }
}

void TCorrespondanceBaseXML::EcrireXML(const TPtr<IElementXml> &ARacine) {
    for (auto &e : FEtats)
        for (uint32_t i = 1; i <= e->Info.size(); ++i)
            if (!e->LienPereFils.HasKey(i)) EcrireConteneurEtFils(*e, i, ARacine);
    for (auto &l : FLienRessources) l->EcrireXML(*this, ARacine, false);
}

// Goes type by type, though a reference may write a container ahead of its turn. An EConteneurBase
// stops the writing and is kept in FException for EcrireEchecXML; other exceptions pass through to
// the caller.
TDynErreurAbs TCorrespondanceBaseXML::EcrireBase(TBaseXi &ABase, const QString &APrefixe) {
    FBaseXi = &ABase;
    FPrefix = APrefixe;
    FAction = EcritureBase;
    FHasException = false;
    try {
        for (auto &e : FEtats) {
            if (e->Info.empty()) continue;
            for (uint32_t i = 1; i <= e->Info.size(); ++i)
                NumeroEcritDansBaseRessource(e->Nom, i, e->LienPereFils.GetValue(i));
            // Relations wait until the whole type is written, so that they can join two of its
            // containers.
            for (auto &c : e->Info) c->EcritureRelationsBase(ABase, APrefixe);
        }
        for (auto &l : FLienRessources) l->EcrireBase(*this, ABase);
    } catch (const EConteneurBase &x) {
        FException = TExceptionInfoBase{x.FType, x.FNum, x.FEns};
        FHasException = true;
    }
    return FErreurs;
}

// Writes only what the failure involves: the container and the set named in FException, with what
// they depend on. AMelanger shuffles the containers of the failing type alone, in an order drawn
// from ASemence; the other types keep theirs.
void TCorrespondanceBaseXML::EcrireEchecXML(const TPtr<IElementXml> &ARacine, bool AMelanger,
                                            uint32_t ASemence) {
    // Lists of full size with each flag down: nothing is selected until the calls below, and
    // ResSelect[p] stays within bounds.
    for (auto &e : FEtats) e->ResSelect = QList<bool>(qsizetype(e->Info.size()), false);
    const int32_t t0 = PositionType(FException.FType);
    for (const uint32_t n : FException.FEns.GetItems())
        SelectionnerRessourceAEnregistrer(FException.FType, n);
    SelectionnerRessourceAEnregistrer(FException.FType, FException.FNum);
    std::mt19937 generateur(ASemence);
    for (size_t t = 0; t < FEtats.size(); ++t) {
        TEtatType &e = *FEtats[t];
        if (e.Info.empty()) continue;
        const QList<uint32_t> ordre = OrdreDesConteneurs(
            uint32_t(e.Info.size()), !(AMelanger && int32_t(t) == t0), generateur);
        for (const uint32_t p : ordre) {
            const uint32_t i = p + 1;
            if (e.ResSelect[p] && !e.LienPereFils.HasKey(i)) EcrireConteneurEtFils(e, i, ARacine);
        }
    }
    for (auto &l : FLienRessources) l->EcrireXML(*this, ARacine, true);
    // An empty list selects everything again, for later full writings.
    for (auto &e : FEtats) e->ResSelect.clear();
}

// Reads back what the other correspondence wrote, then compares container by container; ABase must
// be the base it wrote into. The steps depend on each other: records, then links, then the id
// maps, then the comparison itself.
TDynErreurAbs TCorrespondanceBaseXML::ComparerCorrespondance(TCorrespondanceBaseXML &AAutre,
                                                             TBaseXi &ABase) {
    PreparerLectureBase(ABase);
    FBaseComp = &AAutre;
    for (auto &e : FEtats) {
        TEtatType *a = AAutre.Etat(e->Nom);
        if (!a) continue;
        for (int32_t i = 0; i < a->MapEcritureBase.Count(); ++i) {
            const uint32_t k = a->MapEcritureBase.KeyOfIndex(i);
            NumeroEquivalentBaseRessource(e->Nom, a->MapEcritureBase.GetValue(k), 0);
        }
    }
    for (auto &l : FLienRessources) l->LireBase(*this, ABase);
    // From here CreerEtAssocier makes no more containers, which the links read just above could
    // still need.
    FAction = Comparaison;
    for (auto &e : FEtats) {
        TEtatType *a = AAutre.Etat(e->Nom);
        // The base number is the meeting point: written by the other side, read by this one, it
        // ties the two container ids together.
        e->MapComparaison = a ? ComposerCorrespondances(a->MapEcritureBase, e->MapLectureBase)
                              : MappingCardinalCardinal(true);
    }
    for (auto &e : FEtats) {
        TEtatType *a = AAutre.Etat(e->Nom);
        const size_t autres = a ? a->Info.size() : 0;
        // A difference in count does not stop the comparison, which goes on with the containers
        // the other side wrote.
        if (e->Info.size() != autres)
            AjouterErreur(e->Nom, 0,
                          TexteCorrespondance(CorrespondanceAbstraite_RS_NombreConteneurs));
        if (e->Info.empty() || !a) continue;
        for (int32_t i = 0; i < a->MapEcritureBase.Count(); ++i) {
            const uint32_t k = a->MapEcritureBase.KeyOfIndex(i);
            const uint32_t propre = e->MapComparaison.GetValue(k);
            if (propre == 0) {
                // No own container to name: the line carries the other's id itself.
                FErreurs.append(
                    TypeErreurAbs{e->Nom, k, AAutre.NumeroEcritDansBaseRessource(e->Nom, k, 0),
                                  TexteCorrespondance(CorrespondanceAbstraite_RS_ObjetManquant)});
            } else if (!e->Info[propre - 1]->CompareInfoCont(*a->Info[k - 1])) {
                AjouterErreur(e->Nom, propre,
                              TexteCorrespondance(CorrespondanceAbstraite_RS_ErreurInconnue));
            }
        }
    }
    // Links are paired by dynamic type, and one without a counterpart is not compared. Comparer
    // may translate ids through MapComparaison, so this comes after the maps are built.
    for (auto &l : FLienRessources)
        for (auto &l2 : AAutre.FLienRessources)
            if (const auto &lien = *l, &autre = *l2;
                typeid(lien) == typeid(autre) && !l->Comparer(*this, *l2))
                AjouterErreur(QString::fromLatin1(typeid(lien).name()), 0,
                              TexteCorrespondance(CorrespondanceAbstraite_RS_ErreurInconnue));
    return FErreurs;
}

/*
 * Gathers the subject constraints of a base into compact lists, carries them through XML and
 * expands them into rows again. FContraintes holds sets of subjects constrained two by two,
 * FContraintes2 pairs, and FContraintes3 subjects constrained with themselves; each entry names
 * the classes sharing it, 0 standing for the general constraints. LireBase or LireXML fills the
 * lists, and EcrireXML, EcrireBase and Comparer read them. Subjects and classes must already be in
 * the correspondence, which translates their numbers. EcrireBase notes the rows it creates in
 * FRelations, from which SupprimerInfo deletes them.
 */
#include "services/infobase/ContraintesMatieres.h"

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ConteneurMatiere.h"
#include "services/infobase/TextesInfoBase.h"
#include "services/infobase/WinInfoAbstraite.h"

#include "calc/grille/Graphe.h"

#include "school/base/BaseViVur.h"
#include "school/cours/ContrainteMatiereClasse.h"

#include "data/base/ServicesBase.h"

#include <algorithm>
#include <array>
#include <exception>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace InfoBase {

namespace {

const QString NomMatiere = u"Matiere"_s;
const QString NomClasse = u"Classe"_s;

// The index is the enumerator's value, so the order must follow the enumeration; both conversions
// below rely on it. The texts are also the element names in the document: after a change, LireXML
// would skip the elements written under the former name.
constexpr std::array<const char16_t *, 10> NomsIncompatibilites = {
    u"MemeDemiJournee", u"MemeJournee", u"DeuxJours",  u"SuccessionInterdite",
    u"MaxHDemiJournee", u"MaxHJournee", u"OrdreHebdo", u"SuccessionImposee",
    u"EcartDj",         u"Rien"};

// Kinds without a value: their hour limits are read as 0.
constexpr TypeIncompatibilitesMatiereClasse SansMaxHeures{MemeDemiJournee, MemeJournee, DeuxJours,
                                                          SuccessionInterdite};

TypeEnsembleCardinal LireEnsemble(const TPtr<IElementXml> &AElement, const QString &ANom,
                                  uint32_t ABorne) {
    TypeEnsembleCardinal r;
    LectureEcritureEnsemble(false, ANom, AElement, r, ABorne);
    return r;
}

void EcrireEnsemble(const TPtr<IElementXml> &AElement, const QString &ANom,
                    const TypeEnsembleCardinal &AEnsemble) {
    AElement->setAttribute(ANom, EnsembleCardinalVersTexte(AEnsemble));
}

// A limit of 0 is left out, and LireMaxHeures gives 0 for a missing attribute: the two must keep
// the same default for a limit to survive a write and a read.
void EcrireMaxHeures(const TPtr<IElementXml> &AElement, uint32_t AMaxHeures) {
    if (AMaxHeures != 0) AElement->setAttribute(u"maxheures"_s, QString::number(AMaxHeures));
}

uint32_t LireMaxHeures(const TPtr<IElementXml> &AElement) {
    uint32_t r = 0;
    LectureEcritureCardinal(false, u"maxheures"_s, AElement, r, 0, false);
    return r;
}

} // namespace

QString IncompatibiliteVersTexte(TypeIncompatibiliteMatiereClasse AGenre) {
    // A value above Rien takes Rien's text, which keeps the index inside the table.
    return QString::fromUtf16(NomsIncompatibilites[std::min<size_t>(AGenre, Rien)]);
}

TypeIncompatibiliteMatiereClasse TexteVersIncompatibilite(const QString &ATexte) {
    for (size_t i = 0; i < NomsIncompatibilites.size(); ++i)
        if (ATexte == QStringView(NomsIncompatibilites[i]))
            return TypeIncompatibiliteMatiereClasse(i);
    // An unknown name gives the same result as the text "Rien" itself, and LireXML skips both.
    return Rien;
}

// Files one constraint in a list chosen by its subjects. A subject paired with itself goes to
// FContraintesClasse, which names no class: it collects the current class's constraints until
// InsererContrainteClasse gives them one. Two different subjects go straight to FContraintes2 with
// AClasse.
void TContraintesMatieres::AjouterContrainte(TypeIncompatibiliteMatiereClasse AGenre,
                                             uint32_t AMatiere1, uint32_t AMatiere2,
                                             uint32_t AMaxHeures, uint32_t AClasse) {
    // Brought to 0 before any search, so that rows of these kinds differing only by a stored limit
    // fall into the same entry.
    if (SansMaxHeures.Contient(AGenre)) AMaxHeures = 0;
    if (AMatiere1 == AMatiere2) {
        // Subjects of the same kind and limit share an entry: MaxHJournee with 2 hours on subjects
        // 4 and 5 becomes one entry {4, 5}, while subject 6 with 3 hours gets its own.
        for (TypeContrainteMatiereEnsembleAbs &c : FContraintesClasse)
            if (c.Incompatibilite == AGenre && c.MaxHeures == AMaxHeures) {
                c.Matieres.Add(AMatiere1);
                return;
            }
        FContraintesClasse.append({AGenre, AMaxHeures, TypeEnsembleCardinal{AMatiere1}});
        return;
    }
    // Both orders of a pair of both directions are stored: the one smaller first is kept.
    if (AGenre != SuccessionInterdite && AMatiere1 > AMatiere2) return;
    for (TypeContrainteSuccessionMatiereMatiere &c : FContraintes2)
        if (c.Matiere1 == AMatiere1 && c.Matiere2 == AMatiere2 && c.Incompatibilite == AGenre &&
            c.MaxHeures == AMaxHeures) {
            c.Classes.Add(AClasse);
            return;
        }
    FContraintes2.append({AMatiere1, AMatiere2, TypeEnsembleCardinal{AClasse}, AGenre, AMaxHeures});
}

// Called for each clique that LireBase's enumeration finds; the kind and the class come from
// FCurContrainte and FCurClass, which must be set before. The subjects are compared as a set, so
// their order in the clique does not matter, and a class with the same clique joins the existing
// entry.
bool TContraintesMatieres::AjouterClique(const QList<int32_t> &AClique) {
    // A single subject makes no pair, and 0 is no subject's number.
    if (AClique.size() < 2 || AClique.first() == 0) return false;
    TypeEnsembleCardinal s;
    for (const int32_t m : AClique) s.Add(uint32_t(m));
    for (TypeContrainteEnsembleClassesMatieresAbs &c : FContraintes)
        if (c.Incompatibilite == FCurContrainte && c.Matieres == s) {
            c.Classes.Add(FCurClass);
            return false;
        }
    FContraintes.append({FCurContrainte, s, TypeEnsembleCardinal{FCurClass}});
    return false;
}

// Moves the finished list of one class into FContraintes3. Subject sets are matched whole, so this
// must wait until all the rows of the class have been added: if classes 1 and 2 both have {4, 5}
// with the same kind and limit, they share an entry, but a class with only {4} gets another.
void TContraintesMatieres::InsererContrainteClasse(uint32_t AClasse) {
    for (const TypeContrainteMatiereEnsembleAbs &m : FContraintesClasse) {
        const auto c = std::find_if(FContraintes3.begin(), FContraintes3.end(),
                                    [&](const TypeContrainteClasseMatiereEnsembleAbs &E) {
                                        return E.Incompatibilite == m.Incompatibilite &&
                                               E.MaxHeures == m.MaxHeures &&
                                               E.Matieres == m.Matieres;
                                    });
        if (c != FContraintes3.end())
            c->Classes.Add(AClasse);
        else
            FContraintes3.append(
                {m.Incompatibilite, m.MaxHeures, m.Matieres, TypeEnsembleCardinal{AClasse}});
    }
    // Without this, the next class would inherit the constraints of this one.
    FContraintesClasse.clear();
}

// Rebuilds the lists class by class. Each class goes through its rows in two passes, one for the
// kinds grouped into cliques and one for those kept as pairs, before its self-constraints are
// merged.
void TContraintesMatieres::LireBase(TCorrespondanceBaseXML &ACorrespondance, TBaseXi &ABase) {
    const TXiContrainteMatiereClasse &table = *BaseEcoleConteneur(ABase).XiContrainteMatiereClasse;
    QList<uint32_t> classes = ACorrespondance.GetKeys(NomClasse);
    // The general constraints are no class's: they come first, as class 0.
    classes.append(0);
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    for (const uint32_t c : classes) {
        QList<TypeContrainteMatiereClasse> lignes;
        for (const uint32_t n : table.ListeDeClasse(c)) {
            const TypeContrainteMatiereClasse r = table.GetExistant(n);
            // A constraint is kept only if both its subjects are already in the correspondence;
            // the reading of constraints brings in no new subject.
            if (ACorrespondance.HasKey(NomMatiere, r.NumeroMatiere1) &&
                ACorrespondance.HasKey(NomMatiere, r.NumeroMatiere2))
                lignes.append(r);
        }
        // Class 0 is not translated: it enters the class sets as 0, the value EcrireBase tests to
        // recognise the general constraints.
        FCurClass = c == 0 ? 0 : ACorrespondance.NumeroEquivalentBaseRessource(NomClasse, c, 0);
        const auto id = [&](uint32_t AMatiere) {
            return ACorrespondance.NumeroEquivalentBaseRessource(NomMatiere, AMatiere, 0);
        };
        for (const TypeIncompatibiliteMatiereClasse k : {MemeDemiJournee, MemeJournee, DeuxJours}) {
            FCurContrainte = k;
            // A new graph for each class and kind, since a clique must be made of rows that share
            // both. The vertices are the translated subject numbers.
            TGrapheNonOriente graphe;
            for (const TypeContrainteMatiereClasse &r : lignes) {
                if (r.Incompatibilite != k) continue;
                const uint32_t m1 = id(r.NumeroMatiere1), m2 = id(r.NumeroMatiere2);
                if (m1 == m2)
                    AjouterContrainte(k, m1, m2, 0, FCurClass);
                else
                    graphe.SetRelation(int32_t(m1), int32_t(m2), true);
            }
            // Rows 1-2, 1-3, 2-3 and 3-4 give the cliques {1, 2, 3} and {3, 4}: two entries in
            // place of four pairs. A graph that received no relation is not enumerated.
            if (graphe.GetIndiceMax() >= 0)
                EnumererCliquesMaximales(graphe, [this](const QList<int32_t> &AClique) {
                    return AjouterClique(AClique);
                });
        }
        // These kinds carry a direction or an hour limit, which a clique entry has no place for,
        // so different subjects stay in pairs.
        for (const TypeIncompatibiliteMatiereClasse k :
             {SuccessionInterdite, MaxHDemiJournee, MaxHJournee}) {
            FCurContrainte = k;
            for (const TypeContrainteMatiereClasse &r : lignes)
                if (r.Incompatibilite == k)
                    AjouterContrainte(k, id(r.NumeroMatiere1), id(r.NumeroMatiere2), r.MaxHeures,
                                      FCurClass);
        }
        InsererContrainteClasse(FCurClass);
    }
}

void TContraintesMatieres::EcrireXML(TCorrespondanceBaseXML &ACorrespondance,
                                     const TPtr<IElementXml> &ARacine, bool) {
    TPtr<IDocumentXml> doc = ARacine->ownerDocument();
    // The element joins the root as soon as it is created, so each loop below decides whether to
    // skip an entry before calling this.
    const auto element = [&](TypeIncompatibiliteMatiereClasse AGenre) {
        TPtr<IElementXml> e = doc->createElement(IncompatibiliteVersTexte(AGenre));
        ARacine->appendChild(e);
        return e;
    };
    for (const TypeContrainteEnsembleClassesMatieresAbs &c : FContraintes) {
        // Only the selected subjects and classes are written; an entry left without any of one or
        // the other is skipped whole.
        const TypeEnsembleCardinal m = ACorrespondance.GetSubEns(NomMatiere, c.Matieres);
        const TypeEnsembleCardinal cl = ACorrespondance.GetSubEns(NomClasse, c.Classes);
        if (m.Count() == 0 || cl.Count() == 0) continue;
        const TPtr<IElementXml> e = element(c.Incompatibilite);
        EcrireEnsemble(e, u"cliquematieres"_s, m);
        EcrireEnsemble(e, u"classes"_s, cl);
    }
    for (const TypeContrainteSuccessionMatiereMatiere &c : FContraintes2) {
        // A pair cannot be reduced as a set can: it is dropped as soon as one of its subjects is
        // not selected.
        if (!ACorrespondance.IsSelected(NomMatiere, c.Matiere1) ||
            !ACorrespondance.IsSelected(NomMatiere, c.Matiere2))
            continue;
        const TypeEnsembleCardinal cl = ACorrespondance.GetSubEns(NomClasse, c.Classes);
        if (cl.Count() == 0) continue;
        const TPtr<IElementXml> e = element(c.Incompatibilite);
        EcrireEnsemble(e, u"classes"_s, cl);
        e->setAttribute(u"matiere1"_s, QString::number(c.Matiere1));
        e->setAttribute(u"matiere2"_s, QString::number(c.Matiere2));
        EcrireMaxHeures(e, c.MaxHeures);
    }
    for (const TypeContrainteClasseMatiereEnsembleAbs &c : FContraintes3) {
        const TypeEnsembleCardinal m = ACorrespondance.GetSubEns(NomMatiere, c.Matieres);
        const TypeEnsembleCardinal cl = ACorrespondance.GetSubEns(NomClasse, c.Classes);
        if (m.Count() == 0 || cl.Count() == 0) continue;
        const TPtr<IElementXml> e = element(c.Incompatibilite);
        EcrireEnsemble(e, u"listematieres"_s, m);
        EcrireEnsemble(e, u"classes"_s, cl);
        EcrireMaxHeures(e, c.MaxHeures);
    }
}

// Appends to the lists without the merging done by LireBase: two elements with the same content
// stay two entries.
void TContraintesMatieres::LireXML(TCorrespondanceBaseXML &ACorrespondance,
                                   const TPtr<IElementXml> &ARacine) {
    // The maps are taken once before the loop and serve for the sets; the single subjects of a
    // pair are translated one at a time.
    const MappingCardinalCardinal matieres = ACorrespondance.GetMap(NomMatiere, LectureXML);
    const MappingCardinalCardinal classes = ACorrespondance.GetMap(NomClasse, LectureXML);
    // Ids the document lacks read as 0; their ranges are bounded as the subjects' own.
    const uint32_t borneMatieres = BorneIdsDuType(ACorrespondance, NomMatiere);
    const uint32_t borneClasses = BorneIdsDuType(ACorrespondance, NomClasse);
    const auto traduire = [&](const MappingCardinalCardinal &AMap, const TPtr<IElementXml> &E,
                              const QString &ANom, uint32_t ABorne) {
        return TraduireEnsemble(AMap, LireEnsemble(E, ANom, ABorne));
    };
    for (const TPtr<IElementXml> &e : ElementsFils(ARacine)) {
        const TypeIncompatibiliteMatiereClasse k = TexteVersIncompatibilite(e->nodeName());
        if (k == Rien) continue;
        const TypeEnsembleCardinal cl = traduire(classes, e, u"classes"_s, borneClasses);
        // The attribute present decides which list receives the element, tested in this order; an
        // element with none of the three is passed over.
        if (e->hasAttribute(u"matiere1"_s)) {
            FContraintes2.append({ACorrespondance.NumeroEquivalentXMLRessource(
                                      NomMatiere, LireCardinalRequis(e, u"matiere1"_s)),
                                  ACorrespondance.NumeroEquivalentXMLRessource(
                                      NomMatiere, LireCardinalRequis(e, u"matiere2"_s)),
                                  cl, k, LireMaxHeures(e)});
        } else if (e->hasAttribute(u"cliquematieres"_s)) {
            FContraintes.append({k, traduire(matieres, e, u"cliquematieres"_s, borneMatieres), cl});
        } else if (e->hasAttribute(u"listematieres"_s)) {
            FContraintes3.append({k, LireMaxHeures(e),
                                  traduire(matieres, e, u"listematieres"_s, borneMatieres), cl});
        }
    }
}

void TContraintesMatieres::EcrireBase(TCorrespondanceBaseXML &ACorrespondance, TBaseXi &ABase) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    // The address is kept for SupprimerInfo, so the base must still exist when that is called.
    FBaseEcrite = &ABase;
    const TPtr<IServiceContrainteMatiereClasse> service =
        DonnerService<IServiceContrainteMatiereClasse>(b);
    const TXiContrainteMatiereClasse &table = *b.XiContrainteMatiereClasse;
    const auto base = [&](const QString &AType, uint32_t AId) {
        // Translates a document number into the number of the row written in the base, so subjects
        // and classes must be able to give theirs by now.
        return ACorrespondance.NumeroEcritDansBaseRessource(AType, AId, 0);
    };
    const auto creer = [&](uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                           TypeIncompatibiliteMatiereClasse AGenre, uint32_t AMaxHeures) {
        uint32_t cree = 0;
        service->Creer(AClasse, AMatiere1, AMatiere2, AGenre, AMaxHeures, gsiAucune, true, false,
                       cree);
        // The service leaves 0 when it creates no row, and there is then nothing to take back.
        // Only the rows made here enter FRelations, not the settings made through Initialiser.
        if (cree != 0) FRelations.Add(cree);
    };
    for (const TypeContrainteClasseMatiereEnsembleAbs &c : FContraintes3)
        for (const uint32_t classe : c.Classes.GetItems())
            for (const uint32_t m : c.Matieres.GetItems()) {
                const uint32_t mb = base(NomMatiere, m);
                if (classe == 0 &&
                    (IncompatibilitesMaxHeures.Contient(c.Incompatibilite) ||
                     c.Incompatibilite == MemeDemiJournee || c.Incompatibilite == MemeJournee)) {
                    // The general settings used here know only two kinds: MaxHDemiJournee is set
                    // as MemeDemiJournee, and MaxHJournee as MemeJournee.
                    const TypeIncompatibiliteMatiereClasse g =
                        c.Incompatibilite == MemeDemiJournee || c.Incompatibilite == MaxHDemiJournee
                            ? MemeDemiJournee
                            : MemeJournee;
                    service->Initialiser(mb, mb, g);
                    // Initialiser takes no hour limit, so a limit other than 0 is put afterwards
                    // on the general rows of that subject and kind, found again in the table.
                    if (c.MaxHeures != 0)
                        for (const uint32_t n : table.ListeDeClasseEtMatieres(0, mb, mb))
                            if (table.GetExistant(n).Incompatibilite == g)
                                service->ModifierMaxHeures(n, c.MaxHeures);
                }
                creer(base(NomClasse, classe), mb, mb, c.Incompatibilite, c.MaxHeures);
            }
    for (const TypeContrainteEnsembleClassesMatieresAbs &c : FContraintes) {
        const QList<uint32_t> m = c.Matieres.GetItems();
        for (const uint32_t classe : c.Classes.GetItems())
            for (qsizetype i = 0; i < m.size(); ++i)
                for (qsizetype j = i + 1; j < m.size(); ++j) {
                    const uint32_t m1 = base(NomMatiere, m[i]), m2 = base(NomMatiere, m[j]);
                    if (classe == 0)
                        service->Initialiser(m1, m2, c.Incompatibilite);
                    else
                        creer(base(NomClasse, classe), m1, m2, c.Incompatibilite, 0);
                }
    }
    for (const TypeContrainteSuccessionMatiereMatiere &c : FContraintes2) {
        const uint32_t m1 = base(NomMatiere, c.Matiere1), m2 = base(NomMatiere, c.Matiere2);
        // The two subjects are passed in their stored order, which carries the direction of a
        // SuccessionInterdite.
        for (const uint32_t classe : c.Classes.GetItems())
            if (classe == 0)
                service->Initialiser(m1, m2, c.Incompatibilite);
            else
                creer(base(NomClasse, classe), m1, m2, c.Incompatibilite, c.MaxHeures);
    }
}

// Deletes the rows listed in FRelations and does nothing if EcrireBase has not run or created
// none. Each number leaves the list once its row is gone, so a second call handles only those that
// remain.
void TContraintesMatieres::SupprimerInfo() {
    if (!FBaseEcrite || FRelations.Count() == 0) return;
    TBaseViVur &b = BaseEcoleConteneur(*FBaseEcrite);
    const TPtr<IServiceContrainteMatiereClasse> service =
        DonnerService<IServiceContrainteMatiereClasse>(b);
    for (const uint32_t n : FRelations.GetItems()) {
        // A row its symmetric row's deletion took along is gone already.
        // A row the service will not delete stays listed, for a later attempt.
        try {
            if (b.XiContrainteMatiereClasse->Existe(n)) service->Supprimer(n, true);
        } catch (const std::exception &) {
            // Skips the removal from the list below and goes on with the next row, so one refusal
            // does not stop the others.
            continue;
        }
        FRelations.Remove(n);
    }
}

// Tests that every constraint of AAutre has its equal here, whatever the order of the lists; the
// entries present only on this side do not affect the result. The other's numbers are translated
// into this side's before the search.
bool TContraintesMatieres::Comparer(TCorrespondanceBaseXML &ACorrespondance,
                                    TLienRessource &AAutre) {
    // The exact type is required, which makes the static_cast below valid; an object of a derived
    // class is refused too.
    if (typeid(AAutre) != typeid(*this)) return false;
    const auto &o = static_cast<TContraintesMatieres &>(AAutre);
    const MappingCardinalCardinal matieres = ACorrespondance.GetMap(NomMatiere, Comparaison);
    const MappingCardinalCardinal classes = ACorrespondance.GetMap(NomClasse, Comparaison);
    for (const TypeContrainteEnsembleClassesMatieresAbs &a : o.FContraintes) {
        const TypeEnsembleCardinal m = TraduireEnsemble(matieres, a.Matieres);
        const TypeEnsembleCardinal cl = TraduireEnsemble(classes, a.Classes);
        // Sets must be equal, not merely included: the clique {1, 2} does not match {1, 2, 3}, nor
        // does the same clique with one class more.
        if (std::none_of(FContraintes.begin(), FContraintes.end(),
                         [&](const TypeContrainteEnsembleClassesMatieresAbs &S) {
                             return S.Incompatibilite == a.Incompatibilite && S.Classes == cl &&
                                    S.Matieres == m;
                         }))
            return false;
    }
    for (const TypeContrainteSuccessionMatiereMatiere &a : o.FContraintes2) {
        const uint32_t m1 =
            ACorrespondance.NumeroEquivalentComparaisonRessource(NomMatiere, a.Matiere1);
        const uint32_t m2 =
            ACorrespondance.NumeroEquivalentComparaisonRessource(NomMatiere, a.Matiere2);
        const TypeEnsembleCardinal cl = TraduireEnsemble(classes, a.Classes);
        if (std::none_of(FContraintes2.begin(), FContraintes2.end(),
                         [&](const TypeContrainteSuccessionMatiereMatiere &S) {
                             return S.Matiere1 == m1 && S.Matiere2 == m2 && S.Classes == cl;
                         }))
            return false;
    }
    for (const TypeContrainteClasseMatiereEnsembleAbs &a : o.FContraintes3) {
        const TypeEnsembleCardinal m = TraduireEnsemble(matieres, a.Matieres);
        const TypeEnsembleCardinal cl = TraduireEnsemble(classes, a.Classes);
        // The hour limit counts here: the same subjects and classes with 2 hours on one side and 3
        // on the other are different constraints.
        if (std::none_of(FContraintes3.begin(), FContraintes3.end(),
                         [&](const TypeContrainteClasseMatiereEnsembleAbs &S) {
                             return S.Incompatibilite == a.Incompatibilite &&
                                    S.MaxHeures == a.MaxHeures && S.Classes == cl &&
                                    S.Matieres == m;
                         }))
            return false;
    }
    return true;
}

} // namespace InfoBase

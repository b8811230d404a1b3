#include "core/services/InfoServiceInvocableAuto.h"

#include "core/services/SerialisateurParametre.h"

#include <algorithm>

namespace {

TPtr<ISerialisateurParametre> Raw(int32_t ATaille, int32_t AAlignement = -1) {
    return Creer<TSerialisateurParametreRaw>(ATaille, AAlignement);
}

TPtr<ISerialisateurParametre> Tableau(TPtr<TSerialisateurParametreTableau> ATableau,
                                      const TPtr<ISerialisateurParametre> &AElements) {
    if (!AElements) return {};
    ATableau->AffecterSerialisateurElements(AElements);
    return ATableau;
}

TPtr<ISerialisateurParametre> Enregistrement(const TInfoType *AInfo) {
    // The GUID record travels as its 16 bytes.
    if (AInfo == InfoType<TGUID>()) return Raw(16, 4);
    const TypeInfoEnregistrement info = TInfoServiceInvocableAuto::LireInfoEnregistrement(AInfo);
    QList<TPtr<ISerialisateurParametre>> champs;
    for (const TypeInfoChampEnregistement &c : info.InfoChamps) {
        champs.append(TInfoServiceInvocableAuto::CreerSerialisateur(c.PtrInfoChamp));
        if (!champs.last()) return {};
    }
    // Variant parts laid over each other: the record travels as bytes.
    if (info.InfoChamps.size() >= 2 && info.InfoChamps.last().Offset == 0) {
        int32_t alignement = 1;
        for (const TPtr<ISerialisateurParametre> &s : champs)
            alignement = std::max(alignement, s->Alignement());
        return Raw(info.TailleTotale, alignement);
    }
    const TPtr<TSerialisateurParametreRecord> r = Creer<TSerialisateurParametreRecord>();
    r->Taille = info.TailleTotale;
    r->CreerInfoChamps(int32_t(info.InfoChamps.size()));
    for (qsizetype i = 0; i < info.InfoChamps.size(); ++i) {
        TInfoParametreServiceInvocable *champ = r->GetInfoChamp(int32_t(i));
        champ->Nom = info.InfoChamps[i].Nom;
        champ->Offset = info.InfoChamps[i].Offset;
        champ->Serialisateur = champs[i];
    }
    r->DeterminerCompacite();
    return r;
}

} // namespace

TInfoServiceInvocableAuto::TInfoServiceInvocableAuto(
    const TDeclarationInterfaceDecrite *ADeclaration)
    : FDeclaration(ADeclaration) {
    Guid = ADeclaration->Guid;
    NomService = ADeclaration->Nom;
    // A construction that fails does not reach Destroy: the methods are freed here.
    try {
        DefinirNombreMethodes(ADeclaration->NombreMethodes());
        Methodes[0]->Nom = QStringLiteral("QueryInterface");
        Methodes[1]->Nom = QStringLiteral("_AddRef");
        Methodes[2]->Nom = QStringLiteral("_Release");
        for (int32_t position = 0; position < 3; ++position)
            Methodes[position]->CalculerDisposition();
        for (int32_t position = 3; position < NombreMethodes(); ++position) {
            const TDeclarationMethode *declaree = ADeclaration->Methode(position);
            TInfoMethodeServiceInvocable *m = Methodes[position];
            m->Nom = declaree->Nom;
            m->AvecValeurRetour = declaree->Resultat != nullptr;
            const int32_t avecResultat = m->AvecValeurRetour ? 1 : 0;
            m->CreerInfoParametres(int32_t(declaree->Parametres.size()) + avecResultat);
            // The type descriptions do not know the classes of object references; the
            // declaration does.
            if (avecResultat) {
                TInfoParametreServiceInvocable *r = m->GetInfoParametre(0);
                InitialiserInfoParametre(r, QStringLiteral("Result"), pfOut, declaree->Resultat);
                DeclarerClasseObjets(r->Serialisateur.get(), declaree->ClasseResultat);
            }
            for (qsizetype i = 0; i < declaree->Parametres.size(); ++i) {
                const TDeclarationParametre &p = declaree->Parametres[i];
                TInfoParametreServiceInvocable *info =
                    m->GetInfoParametre(int32_t(i) + avecResultat);
                InitialiserInfoParametre(info, p.Nom, DrapeauxDe(p.Mode), p.Type);
                DeclarerClasseObjets(info->Serialisateur.get(), p.Classe);
            }
            m->CalculerDisposition();
        }
    } catch (...) {
        DefinirNombreMethodes(0);
        throw;
    }
}

TypeDrapeauxParametre TInfoServiceInvocableAuto::DrapeauxDe(TypeModeDeclare AMode) {
    switch (AMode) {
    case TypeModeDeclare::ENTREE: return 0;
    case TypeModeDeclare::CONST: return pfConst;
    case TypeModeDeclare::VAR: return pfVar;
    case TypeModeDeclare::SORTIE: return pfOut;
    case TypeModeDeclare::OUVERT: return pfConst | pfArray;
    }
    return 0;
}

void TInfoServiceInvocableAuto::InitialiserInfoParametre(
    TInfoParametreServiceInvocable *AInfoParametre, const QString &ANom,
    TypeDrapeauxParametre ADrapeaux, const TInfoType *AInfo) {
    AInfoParametre->Nom = ANom;
    AInfoParametre->Serialisateur =
        (ADrapeaux & pfArray) ? CreerSerialisateurTableauOuvert(AInfo) : CreerSerialisateur(AInfo);
    TypeModesParametre modes = 0;
    if (ADrapeaux == 0)
        modes = mpEntrant;
    else if (ADrapeaux == pfAddress)
        modes = mpEntrant | mpSortant;
    else if (ADrapeaux & pfVar)
        modes = mpEntrant | mpSortant | mpParReference;
    else if (ADrapeaux & pfConst)
        modes = (ADrapeaux & pfArray) || (AInfo && AInfo->Kind == TypeKind::tkFloat)
                    ? mpEntrant
                    : mpEntrant | mpParReference;
    else if (ADrapeaux & pfOut)
        modes = mpSortant | mpParReference;
    AInfoParametre->ModesAPriori = modes;
}

TPtr<ISerialisateurParametre>
TInfoServiceInvocableAuto::CreerSerialisateurTableauOuvert(const TInfoType *AElement) {
    return Tableau(Creer<TSerialisateurParametreTableauOuvert>(), CreerSerialisateur(AElement));
}

TypeInfoEnregistrement TInfoServiceInvocableAuto::LireInfoEnregistrement(const TInfoType *AInfo) {
    return {AInfo->Taille, AInfo->Champs};
}

TPtr<ISerialisateurParametre>
TInfoServiceInvocableAuto::CreerSerialisateur(const TInfoType *AInfo) {
    if (!AInfo) return {};
    switch (AInfo->Kind) {
    case TypeKind::tkInteger:
    case TypeKind::tkChar:
    case TypeKind::tkWChar:
    case TypeKind::tkEnumeration: return Raw(AInfo->Taille);
    case TypeKind::tkInt64: return Raw(8);
    case TypeKind::tkFloat:
        switch (AInfo->Flottant) {
        case TypeFlottant::ftSingle: return Creer<TSerialisateurParametreFlottant>(4, -1);
        case TypeFlottant::ftDouble: return Creer<TSerialisateurParametreFlottant>(8, -1);
        default:
            // Extended is wider than a double here: its bytes travel as they are.
            return Raw(AInfo->Taille);
        }
    case TypeKind::tkSet: return Raw(TailleEnsemble(AInfo, false), 1);
    case TypeKind::tkClass:
        // A class reference (TClass) has no serialiser; object references do.
        if (AInfo == InfoType<TClass>()) return {};
        return Creer<TSerialisateurParametreObject>();
    case TypeKind::tkUString: return Creer<TSerialisateurParametreString>();
    case TypeKind::tkInterface: return Creer<TSerialisateurParametreInterface>(AInfo->Guid);
    case TypeKind::tkArray:
        if (!AInfo->Element) return Raw(AInfo->Taille);
        return Tableau(Creer<TSerialisateurParametreTableauTailleFixe>(AInfo->NombreElements),
                       CreerSerialisateur(AInfo->Element));
    case TypeKind::tkDynArray:
        // Only arrays over a shared counted block can be built from their element type.
        if (!AInfo->TableauPartage) return {};
        return Tableau(Creer<TSerialisateurParametreTableauDynamique>(),
                       AInfo->Element ? CreerSerialisateur(AInfo->Element)
                                      : Raw(AInfo->TailleElement));
    case TypeKind::tkRecord: return Enregistrement(AInfo);
    default: return {};
    }
}

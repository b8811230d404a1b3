/*
 * Turns a record's type description into a plan of byte copies, strings and lists, then replays it
 * to write the record to a formatter or read it back. The constructor builds the plan once and
 * raises for a type it cannot store, before any byte moves. Ecrire and Lire walk the same
 * operations in the same order, which keeps both sides of the stream in step. A list carries its
 * own plan for its elements, followed recursively.
 */
#include "data/net/SerialisateurArticle.h"

#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QString>

#include <climits>

TAV_RESSOURCE(SerialisateurArticle, RS_TypeNonStockable,
              "Type %s non stockable dans un article (%s)")
TAV_RESSOURCE(SerialisateurArticle, RS_EnsembleAmbigu, "ensemble de %d octets")

namespace {
enum class TypeOperation : uint8_t { opCopie, opChaine, opTableau };
} // namespace

struct TSerialisateurArticle::TPlan {
    struct TOperation {
        TypeOperation Genre;
        // Counted from the start of the record or, in a list's plan, from the start of one
        // element.
        int32_t Offset;
        int32_t Taille; // a copy: its bytes; a list: the element's stride
        const TAccesTableauDynamique *Acces = nullptr;
        std::unique_ptr<TPlan> Elements;
    };
    std::vector<TOperation> Operations;
    // Offsets of the booleans among the copied bytes: a stored byte other than 0 or 1 would
    // make an invalid bool, so each is brought back to 0 or 1 after reading.
    std::vector<int32_t> Booleens;
    // Fewest bytes the record takes in the stream, its strings and lists being empty: an int32, a
    // string and a list give 4 + 4 + 4 = 12.
    int64_t TailleMinimale = 0;
    // The element plan of a list is a single copy of the whole element: one block.
    bool EstBloc(int32_t ATaille) const {
        // Booleans rule a block out because Lire normalises them element by element. Padding does
        // too: an int32 and a one-byte char merge into a copy of 5, which differs from a stride of
        // 8.
        return Booleens.empty() && Operations.size() == 1 &&
               Operations[0].Genre == TypeOperation::opCopie && Operations[0].Offset == 0 &&
               Operations[0].Taille == ATaille;
    }

    void Copie(int32_t AOffset, int32_t ATaille) {
        if (ATaille <= 0) return;
        TailleMinimale += ATaille;
        // Only the last operation may grow, as reaching back past a string or list would change
        // the stream order. Copies (0, 4) and (4, 4) become one of 8 bytes; (12, 4) then starts
        // another.
        if (!Operations.empty()) {
            TOperation &d = Operations.back();
            if (d.Genre == TypeOperation::opCopie && d.Offset + d.Taille == AOffset) {
                d.Taille += ATaille;
                return;
            }
        }
        Operations.push_back({TypeOperation::opCopie, AOffset, ATaille, nullptr, nullptr});
    }

    [[noreturn]] static void Refuser(const TInfoType *AInfo, const QString &ARaison) {
        throw EExceptionTypeNonStockable(
            Format(ChargerChaineRessourceTraduite(SerialisateurArticle_RS_TypeNonStockable),
                   AInfo->Nom, ARaison));
    }

    void Ajouter(const TInfoType *AInfo, int32_t AOffset) {
        if (AInfo == InfoType<bool>()) Booleens.push_back(AOffset);
        switch (AInfo->Kind) {
        case TypeKind::tkInteger:
        case TypeKind::tkChar:
        case TypeKind::tkWChar:
        case TypeKind::tkEnumeration:
        case TypeKind::tkInt64:
        case TypeKind::tkFloat: Copie(AOffset, AInfo->Taille); return;
        case TypeKind::tkSet: {
            // The pieces of the format disagree on the width of these sets.
            const int32_t n = AInfo->OctetsEnsemble();
            // Widths 3, 5, 6 and 7 are refused; 1, 2, 4 and those from 8 up are copied as plain
            // bytes.
            if (n == 3 || (n >= 5 && n <= 7))
                Refuser(AInfo, Format(ChargerChaineRessourceTraduite(
                                          SerialisateurArticle_RS_EnsembleAmbigu),
                                      n));
            Copie(AOffset, n);
            return;
        }
        case TypeKind::tkUString:
            TailleMinimale += 4;
            Operations.push_back({TypeOperation::opChaine, AOffset, 0, nullptr, nullptr});
            return;
        case TypeKind::tkArray: {
            if (!AInfo->Element || AInfo->NombreElements <= 0) {
                Copie(AOffset, AInfo->Taille);
                return;
            }
            // Three int32 in 12 bytes give a stride of 4, and the elements at 0, 4 and 8 merge
            // into one copy. No count is stored, since the type fixes it.
            const int32_t pas = AInfo->Taille / AInfo->NombreElements;
            for (int32_t i = 0; i < AInfo->NombreElements; ++i)
                Ajouter(AInfo->Element, AOffset + i * pas);
            return;
        }
        case TypeKind::tkDynArray: {
            if (!AInfo->TableauPartage || !AInfo->Tableau) Refuser(AInfo, NomTypeKind(AInfo->Kind));
            auto elements = std::make_unique<TPlan>();
            if (AInfo->Element)
                elements->Ajouter(AInfo->Element, 0);
            else
                elements->Copie(0, AInfo->TailleElement);
            // Only the count is added here: the list may be empty, and its elements' minimum stays
            // in their own plan.
            TailleMinimale += 4;
            Operations.push_back({TypeOperation::opTableau, AOffset, AInfo->TailleElement,
                                  AInfo->Tableau, std::move(elements)});
            return;
        }
        case TypeKind::tkRecord: {
            if (AInfo == InfoType<TGUID>()) {
                Copie(AOffset, 16);
                return;
            }
            const auto &champs = AInfo->Champs;
            // A last field back at offset 0 means the fields overlap, as in a union. Walking them
            // would store the same bytes more than once, so the record is copied whole.
            if (champs.size() >= 2 && champs.last().Offset == 0) {
                Copie(AOffset, AInfo->Taille);
                return;
            }
            // Padding between fields stays out of the stream: a one-byte char at 0 and an int32 at
            // 4 store 5 bytes of an 8-byte record.
            for (const TypeInfoChampEnregistement &c : champs) {
                if (!c.PtrInfoChamp) Refuser(AInfo, c.Nom);
                Ajouter(c.PtrInfoChamp, AOffset + c.Offset);
            }
            return;
        }
        default: Refuser(AInfo, NomTypeKind(AInfo->Kind));
        }
    }

    void Ecrire(IFormatter *F, const uint8_t *p) const {
        for (const TOperation &o : Operations) switch (o.Genre) {
            case TypeOperation::opCopie: F->WriteBuffer(p + o.Offset, o.Taille); break;
            case TypeOperation::opChaine:
                F->WriteString(*reinterpret_cast<const QString *>(p + o.Offset));
                break;
            case TypeOperation::opTableau: {
                const void *t = p + o.Offset;
                const int64_t n = o.Acces->Longueur(t);
                F->WriteLongInt(int32_t(n));
                const auto *e = static_cast<const uint8_t *>(o.Acces->Elements(t));
                // WriteBuffer takes an int32 size, hence the limit. Both branches store the same
                // bytes: 3 elements of 8 make one write of 24 or three of 8.
                if (n > 0 && o.Elements->EstBloc(o.Taille) && n * o.Taille <= INT32_MAX)
                    F->WriteBuffer(e, int32_t(n * o.Taille));
                else
                    for (int64_t i = 0; i < n; ++i) o.Elements->Ecrire(F, e + i * o.Taille);
                break;
            }
            }
    }

    void Lire(IFormatter *F, uint8_t *p) const {
        for (const TOperation &o : Operations) switch (o.Genre) {
            case TypeOperation::opCopie: F->ReadBuffer(p + o.Offset, o.Taille); break;
            // Assigns to a QString that must already exist, so the record has to be constructed
            // before Lire.
            case TypeOperation::opChaine:
                *reinterpret_cast<QString *>(p + o.Offset) = F->ReadString();
                break;
            case TypeOperation::opTableau: {
                void *t = p + o.Offset;
                // The count is read with the element's minimum size as its bound, before the list
                // is resized to it.
                const int32_t n = LireNombreBorne(F, o.Elements->TailleMinimale);
                o.Acces->Redimensionner(t, n);
                auto *e = static_cast<uint8_t *>(o.Acces->ElementsModifiables(t));
                if (n > 0 && o.Elements->EstBloc(o.Taille) && int64_t(n) * o.Taille <= INT32_MAX)
                    F->ReadBuffer(e, n * o.Taille);
                else
                    for (int32_t i = 0; i < n; ++i) o.Elements->Lire(F, e + int64_t(i) * o.Taille);
                break;
            }
            }
        // Compared as bytes, before anything reads them as bool: 255 becomes 1. Booleans inside
        // lists were handled by their own plan.
        for (const int32_t b : Booleens) p[b] = p[b] != 0;
    }
};

TSerialisateurArticle::TSerialisateurArticle(const TInfoType *AInfo)
    : FInfo(AInfo), FPlan(std::make_unique<TPlan>()) {
    FPlan->Ajouter(AInfo, 0);
}

// Defined here because destroying FPlan needs the complete TPlan.
TSerialisateurArticle::~TSerialisateurArticle() = default;

void TSerialisateurArticle::Ecrire(IFormatter *AFormateur, const void *ARecord) const {
    FPlan->Ecrire(AFormateur, static_cast<const uint8_t *>(ARecord));
}

void TSerialisateurArticle::Lire(IFormatter *AFormateur, void *ARecord) const {
    FPlan->Lire(AFormateur, static_cast<uint8_t *>(ARecord));
}

int64_t TSerialisateurArticle::TailleMinimale() const { return FPlan->TailleMinimale; }

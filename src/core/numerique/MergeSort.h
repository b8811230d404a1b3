/*
 * Sorts a range in place and stably by cutting it into sorted runs and merging neighbours.
 * SortRange checks the bounds and builds a TEtat, whose Trier finds each run, lengthens it if
 * short, pushes it on a stack and merges as the stack rule demands. Each merge first trims what is
 * already in place, then moves the shorter remainder into a buffer and merges from the left or
 * from the right. The buffer, the run stack and the galloping threshold are shared by all merges
 * of one sort.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

// The element-type-independent pieces of the stable merge sort.
namespace DetailMergeSort {
// Ranges shorter than this are sorted by binary insertion alone, without any merge.
constexpr int32_t MinMerge = 32;
// The starting threshold for entering gallop mode, and the shortest block that makes staying in it
// worthwhile.
constexpr int32_t MinGallop = 7;
// At least 49 runs can be pending for any 32-bit length under the collapse rule below.
constexpr int32_t CapacitePileRuns = 85;

// Raises "fromIndex > toIndex", "fromIndex < 0" or "toIndex > arrayLen", in that order.
void VerifierBornes(int64_t ALongueurTableau, int64_t ALow, int64_t AHigh);
// The comparison is not a total order: "Comparison method violates its general contract!".
[[noreturn]] void LeverContratViole();
// The smallest power of two above AMinimum (AMinimum itself when that overflows).
int32_t NouvelleTailleTampon(int32_t AMinimum);
} // namespace DetailMergeSort

// The minimum run length of a range of n elements (16 to 32 for n >= 32).
int32_t LongueurRunMinimale(int32_t AN);

// The system's stable sort (TimSort): runs detected and extended by binary insertion,
// merged under the three-topmost-runs rule with galloping. Merges up to 256 elements use a
// buffer inside the sort's own state; larger ones a heap buffer freed on every exit. When
// the comparison raises, every element is still in the array (in an unspecified order).
// The comparison takes two elements and answers a negative, zero or positive integer.
template <class T> class TMergeSort {
public:
    // Sorts [ALow, AHigh), the upper bound excluded. The comparison is held by reference, not
    // copied, so any state it carries is the caller's own.
    template <class C>
    static void SortRange(std::span<T> AElements, int32_t ALow, int32_t AHigh, C &&AComparaison) {
        DetailMergeSort::VerifierBornes(int64_t(AElements.size()), ALow, AHigh);
        TEtat<std::remove_reference_t<C>> etat(AElements.data(), AComparaison);
        etat.Trier(ALow, AHigh);
    }

private:
    // The working state of one sort. It cannot be copied, because FTampon may point into its own
    // FPile and FTas is owned.
    template <class C> class TEtat {
    public:
        TEtat(T *ATableau, C &AComparaison) : FA(ATableau), FComparaison(AComparaison) {}
        TEtat(const TEtat &) = delete;
        TEtat &operator=(const TEtat &) = delete;
        ~TEtat() {
            // Only raw storage is freed here: the guard of each merge has already destroyed the
            // elements that were in it.
            if (FTas) ::operator delete(FTas, std::align_val_t(alignof(T)));
        }

        void Trier(int32_t ALow, int32_t AHigh) {
            int32_t n = AHigh - ALow;
            if (n < 2) return;
            if (n < DetailMergeSort::MinMerge) {
                const int32_t r = LongueurRun(ALow, AHigh);
                InsertionBinaire(ALow, AHigh, ALow + r);
                return;
            }
            // Keeps the number of runs near a power of two, so that merges stay balanced: 100
            // elements give 25, hence at most four runs.
            const int32_t minRun = LongueurRunMinimale(n);
            do {
                int32_t r = LongueurRun(ALow, AHigh);
                if (r < minRun) {
                    // n is what remains to be sorted, so the last run may be shorter than minRun.
                    const int32_t force = std::min(n, minRun);
                    InsertionBinaire(ALow, ALow + force, ALow + r);
                    r = force;
                }
                FBases[FNombreRuns] = ALow;
                FLongueurs[FNombreRuns] = r;
                ++FNombreRuns;
                FusionnerSelonRegle();
                // Advances by r and not by the length on the stack, which a merge may already have
                // enlarged.
                ALow += r;
                n -= r;
            } while (n != 0);
            FusionnerTout();
        }

    private:
        int32_t Comparer(const T &A, const T &B) { return int32_t(FComparaison(A, B)); }

        // Returns the length of the sorted run starting at ALow, which must be below AHigh, and
        // leaves it ascending: 5, 3, 1, 4 becomes 1, 3, 5, 4 and gives 3. Equal neighbours count
        // as ascending, so 2, 2, 1 gives 2.
        int32_t LongueurRun(int32_t ALow, int32_t AHigh) {
            int32_t fin = ALow + 1;
            if (fin == AHigh) return 1;
            if (Comparer(FA[fin++], FA[ALow]) < 0) {
                // Strictly descending only, so that reversing keeps the sort stable.
                while (fin < AHigh && Comparer(FA[fin], FA[fin - 1]) < 0) ++fin;
                std::reverse(FA + ALow, FA + fin);
            } else {
                while (fin < AHigh && Comparer(FA[fin], FA[fin - 1]) >= 0) ++fin;
            }
            return fin - ALow;
        }

        // Inserts the elements from ADebut on, one by one, into the part [ALow, ADebut), which
        // must already be sorted.
        void InsertionBinaire(int32_t ALow, int32_t AHigh, int32_t ADebut) {
            if (ADebut == ALow) ++ADebut;
            for (; ADebut < AHigh; ++ADebut) {
                // The place is searched before the element leaves the array, so that a
                // raising comparison loses nothing.
                int32_t gauche = ALow, droite = ADebut;
                while (gauche < droite) {
                    // The sum is taken unsigned because two large indexes could overflow a signed
                    // 32-bit integer.
                    const int32_t milieu = int32_t((uint32_t(gauche) + uint32_t(droite)) >> 1);
                    // An element equal to the middle one goes to its right, which preserves the
                    // original order of equals.
                    if (Comparer(FA[ADebut], FA[milieu]) < 0)
                        droite = milieu;
                    else
                        gauche = milieu + 1;
                }
                if (gauche == ADebut) continue;
                T pivot = std::move(FA[ADebut]);
                std::move_backward(FA + gauche, FA + ADebut, FA + ADebut + 1);
                FA[gauche] = std::move(pivot);
            }
        }

        // The rule of the first published form: only the three topmost runs are checked.
        void FusionnerSelonRegle() {
            // Merges until each checked run is longer than the next and longer than the next two
            // together. Lengths 30, 20, 10 fail since 30 <= 20 + 10: the last two merge to give
            // 30, 30, which then merge into 60.
            while (FNombreRuns > 1) {
                int32_t k = FNombreRuns - 2;
                if (k > 0 && FLongueurs[k - 1] <= FLongueurs[k] + FLongueurs[k + 1]) {
                    // The middle run joins the shorter of its two neighbours, which keeps merges
                    // balanced. Only adjacent runs may be merged, or stability would be lost.
                    if (FLongueurs[k - 1] < FLongueurs[k + 1]) --k;
                    FusionnerA(k);
                } else if (FLongueurs[k] <= FLongueurs[k + 1]) {
                    FusionnerA(k);
                } else {
                    break;
                }
            }
        }

        // Once the input is consumed, merges whatever is pending down to one run, whether or not
        // the length rule holds.
        void FusionnerTout() {
            while (FNombreRuns > 1) {
                int32_t k = FNombreRuns - 2;
                if (k > 0 && FLongueurs[k - 1] < FLongueurs[k + 1]) --k;
                FusionnerA(k);
            }
        }

        // Merges runs AI and AI + 1, where AI must be the second or third run from the top of the
        // stack.
        void FusionnerA(int32_t AI) {
            int32_t base1 = FBases[AI], len1 = FLongueurs[AI];
            const int32_t base2 = FBases[AI + 1];
            int32_t len2 = FLongueurs[AI + 1];
            FLongueurs[AI] = len1 + len2;
            // When the third run from the top is merged, the top run slides down into the freed
            // entry.
            if (AI == FNombreRuns - 3) {
                FBases[AI + 1] = FBases[AI + 2];
                FLongueurs[AI + 1] = FLongueurs[AI + 2];
            }
            --FNombreRuns;
            // Elements of run 1 not greater than the first of run 2 are already in place. With 1,
            // 2, 5, 7 and 4, 6, 8, 9 this skips 1 and 2.
            const int32_t k = GallopDroite(FA[base2], FA, base1, len1, 0);
            base1 += k;
            len1 -= k;
            if (len1 == 0) return;
            // Likewise the tail of run 2 not less than the last of run 1 stays put: 8 and 9 in
            // that example, leaving 5, 7 to merge with 4, 6. Both merges rely on this trimming:
            // the first of run 2 now precedes all of run 1, and the last of run 1 follows all of
            // run 2.
            len2 = GallopGauche(FA[base1 + len1 - 1], FA, base2, len2, len2 - 1);
            if (len2 == 0) return;
            if (len1 <= len2)
                FusionBasse(base1, len1, base2, len2);
            else
                FusionHaute(base1, len1, base2, len2);
        }

        static int32_t Suivant(int32_t AOfs, int32_t AMax) {
            // Offsets grow as 1, 3, 7, 15 and so on; a step that would overflow jumps to the
            // limit.
            return AOfs > (INT32_MAX - 1) / 2 ? AMax : AOfs * 2 + 1;
        }

        // The leftmost place of AKey in [ABase, ABase + ALongueur), before equal elements.
        int32_t GallopGauche(const T &AKey, const T *ATab, int32_t ABase, int32_t ALongueur,
                             int32_t AHint) {
            // ALongueur must be positive and AHint inside the range. The search gallops away from
            // the hint until the key is bracketed, then halves the bracket: for 6 in 1, 3, 5, 7, 9
            // from hint 0, the offsets 1 and 3 bracket it and the result is 3.
            int32_t dernier = 0, ofs = 1;
            if (Comparer(AKey, ATab[ABase + AHint]) > 0) {
                const int32_t maxOfs = ALongueur - AHint;
                while (ofs < maxOfs && Comparer(AKey, ATab[ABase + AHint + ofs]) > 0) {
                    dernier = ofs;
                    ofs = Suivant(ofs, maxOfs);
                }
                if (ofs > maxOfs) ofs = maxOfs;
                dernier += AHint;
                ofs += AHint;
            } else {
                const int32_t maxOfs = AHint + 1;
                while (ofs < maxOfs && Comparer(AKey, ATab[ABase + AHint - ofs]) <= 0) {
                    dernier = ofs;
                    ofs = Suivant(ofs, maxOfs);
                }
                if (ofs > maxOfs) ofs = maxOfs;
                // Galloping leftwards measures offsets back from the hint, so the two ends swap
                // roles when turned into positions.
                const int32_t t = dernier;
                dernier = AHint - ofs;
                ofs = AHint - t;
            }
            // Here the element at dernier is below the key and the one at ofs is not. dernier may
            // be -1 and ofs may be ALongueur, neither of which is read.
            ++dernier;
            while (dernier < ofs) {
                const int32_t m = dernier + ((ofs - dernier) >> 1);
                if (Comparer(AKey, ATab[ABase + m]) > 0)
                    dernier = m + 1;
                else
                    ofs = m;
            }
            return ofs;
        }

        // The rightmost place of AKey, after equal elements.
        int32_t GallopDroite(const T &AKey, const T *ATab, int32_t ABase, int32_t ALongueur,
                             int32_t AHint) {
            // Mirrors GallopGauche with equality on the other side: for 4 in 1, 4, 4, 6 it answers
            // 3 where GallopGauche answers 1. The merges choose between the two to keep equal
            // elements in order.
            int32_t dernier = 0, ofs = 1;
            if (Comparer(AKey, ATab[ABase + AHint]) < 0) {
                const int32_t maxOfs = AHint + 1;
                while (ofs < maxOfs && Comparer(AKey, ATab[ABase + AHint - ofs]) < 0) {
                    dernier = ofs;
                    ofs = Suivant(ofs, maxOfs);
                }
                if (ofs > maxOfs) ofs = maxOfs;
                const int32_t t = dernier;
                dernier = AHint - ofs;
                ofs = AHint - t;
            } else {
                const int32_t maxOfs = ALongueur - AHint;
                while (ofs < maxOfs && Comparer(AKey, ATab[ABase + AHint + ofs]) >= 0) {
                    dernier = ofs;
                    ofs = Suivant(ofs, maxOfs);
                }
                if (ofs > maxOfs) ofs = maxOfs;
                dernier += AHint;
                ofs += AHint;
            }
            ++dernier;
            while (dernier < ofs) {
                const int32_t m = dernier + ((ofs - dernier) >> 1);
                if (Comparer(AKey, ATab[ABase + m]) < 0)
                    ofs = m;
                else
                    dernier = m + 1;
            }
            return ofs;
        }

        // The temporary buffer is raw storage: a run is moved into it (constructing its
        // elements) and they are destroyed once it has been merged back.
        T *Tampon(int32_t AMinimum) {
            // Growing discards the old block without copying it, so a merge must ask for its
            // buffer before moving anything in. A failed allocation therefore leaves the array
            // whole.
            if (FLongueurTampon < AMinimum) {
                const int32_t taille = DetailMergeSort::NouvelleTailleTampon(AMinimum);
                if (FTas) ::operator delete(FTas, std::align_val_t(alignof(T)));
                // Cleared before the allocation, so that if it raises, the destructor does not
                // free the old block again.
                FTas = nullptr;
                FTas = static_cast<T *>(
                    ::operator new(size_t(taille) * sizeof(T), std::align_val_t(alignof(T))));
                FTampon = FTas;
                FLongueurTampon = taille;
            }
            return FTampon;
        }

        // Holds the run copied into the buffer: on every exit, what is still in the buffer
        // goes back into the hole left in the array, then the buffer's elements die.
        struct TGardeTampon {
            T *Tampon;
            int32_t Nombre;
            // These three are references to the merge's own cursors, so the guard sees their
            // values at the moment of exit, including an exit through a raising comparison.
            T *&Reste;     // first element still in the buffer
            int32_t &Long; // how many are left
            T *&Trou;      // where they belong in the array
            ~TGardeTampon() {
                if (Long > 0) std::move(Reste, Reste + Long, Trou);
                // Destroys every element constructed in the buffer, including those already moved
                // from.
                std::destroy(Tampon, Tampon + Nombre);
            }
        };

        // Merges from left to right with run 1 in the buffer; used when run 1 is not the longer.
        // The gap between dest and c2 is len1 elements wide before each move, so writing never
        // covers an unread element of run 2.
        void FusionBasse(int32_t ABase1, int32_t ALen1, int32_t ABase2, int32_t ALen2) {
            T *tmp = Tampon(ALen1);
            std::uninitialized_move(FA + ABase1, FA + ABase1 + ALen1, tmp);
            T *c1 = tmp;
            T *c2 = FA + ABase2;
            T *dest = FA + ABase1;
            int32_t len1 = ALen1, len2 = ALen2;
            TGardeTampon garde{tmp, ALen1, c1, len1, dest};

            *dest++ = std::move(*c2++);
            if (--len2 == 0) return; // the guard puts run 1 back after it
            // The single element left in run 1 is its last, which follows all of run 2, so the
            // rest of run 2 moves down first.
            if (len1 == 1) {
                dest = std::move(c2, c2 + len2, dest);
                *dest = std::move(*c1);
                len1 = 0;
                return;
            }
            int32_t minGallop = FMinGallop;
            for (;;) {
                // Each counter is reset when the other run wins, so one of them is zero and their
                // bitwise OR is the current winning streak.
                int32_t count1 = 0, count2 = 0;
                bool fin = false;
                do {
                    // On a tie run 1 is taken first, as its elements came first in the array.
                    if (Comparer(*c2, *c1) < 0) {
                        *dest++ = std::move(*c2++);
                        ++count2;
                        count1 = 0;
                        if (--len2 == 0) {
                            fin = true;
                            break;
                        }
                    } else {
                        *dest++ = std::move(*c1++);
                        ++count1;
                        count2 = 0;
                        // Stops with one element left, since that one is known to go after
                        // everything in run 2.
                        if (--len1 == 1) {
                            fin = true;
                            break;
                        }
                    }
                } while ((count1 | count2) < minGallop);
                if (fin) break;
                // Gallop mode: finds by search how many elements in a row each run can supply and
                // moves them as a block, as long as one of the blocks is long enough.
                do {
                    // Counts the elements of run 1 that go before the head of run 2, ties
                    // included.
                    count1 = GallopDroite(*c2, c1, 0, len1, 0);
                    if (count1 != 0) {
                        dest = std::move(c1, c1 + count1, dest);
                        c1 += count1;
                        len1 -= count1;
                        if (len1 <= 1) {
                            fin = true;
                            break;
                        }
                    }
                    *dest++ = std::move(*c2++);
                    if (--len2 == 0) {
                        fin = true;
                        break;
                    }
                    // Counts only the elements of run 2 strictly below the head of run 1, so ties
                    // wait behind run 1.
                    count2 = GallopGauche(*c1, c2, 0, len2, 0);
                    if (count2 != 0) {
                        dest = std::move(c2, c2 + count2, dest);
                        c2 += count2;
                        len2 -= count2;
                        if (len2 == 0) {
                            fin = true;
                            break;
                        }
                    }
                    *dest++ = std::move(*c1++);
                    if (--len1 == 1) {
                        fin = true;
                        break;
                    }
                    // Each round lowers the threshold, so data that gallops well returns to this
                    // mode sooner.
                    --minGallop;
                } while (count1 >= DetailMergeSort::MinGallop ||
                         count2 >= DetailMergeSort::MinGallop);
                if (fin) break;
                if (minGallop < 0) minGallop = 0;
                // Leaving gallop mode raises the threshold, which makes returning harder on data
                // that does not suit it.
                minGallop += 2;
            }
            FMinGallop = minGallop < 1 ? 1 : minGallop;
            if (len1 == 1) {
                dest = std::move(c2, c2 + len2, dest);
                *dest = std::move(*c1);
                len1 = 0;
            } else if (len1 == 0) {
                // Run 1 should keep its last element until the end. Its running out means the
                // comparison contradicted the trimming in FusionnerA; the elements are all back in
                // the array by then.
                DetailMergeSort::LeverContratViole();
            }
            // Otherwise run 2 is exhausted and the guard moves the rest of run 1 in place.
        }

        // Mirror of FusionBasse: run 2 goes into the buffer and the merge fills the array from
        // right to left, so the cursors start on the last elements.
        void FusionHaute(int32_t ABase1, int32_t ALen1, int32_t ABase2, int32_t ALen2) {
            T *tmp = Tampon(ALen2);
            std::uninitialized_move(FA + ABase2, FA + ABase2 + ALen2, tmp);
            T *c1 = FA + ABase1 + ALen1 - 1;
            T *c2 = tmp + ALen2 - 1;
            T *dest = FA + ABase2 + ALen2 - 1;
            int32_t len1 = ALen1, len2 = ALen2;
            // What is left of run 2 is always tmp[0, len2), and its hole ends at dest.
            T *reste = tmp;
            // Unlike in FusionBasse, the start of the hole is not a cursor of the merge, so it is
            // worked out only on exit.
            T *trou = nullptr;
            struct TMaj {
                T *&Trou;
                T *&Dest;
                int32_t &Len2;
                // dest is the last free place and len2 places are free, so with dest at 9 and len2
                // at 3 the hole starts at 7.
                ~TMaj() { Trou = Dest - (Len2 - 1); }
            };
            TGardeTampon garde{tmp, ALen2, reste, len2, trou};
            // Must be declared after garde: locals are destroyed in reverse order, so the hole's
            // start is set before the guard uses it.
            TMaj maj{trou, dest, len2};

            *dest-- = std::move(*c1--);
            if (--len1 == 0) return;
            // The single element left in run 2 is its first, which precedes what remains of run 1.
            // That remainder shifts right by one and the element takes the freed place.
            if (len2 == 1) {
                dest -= len1;
                c1 -= len1;
                std::move_backward(c1 + 1, c1 + 1 + len1, dest + 1 + len1);
                *dest = std::move(*c2);
                len2 = 0;
                return;
            }
            int32_t minGallop = FMinGallop;
            for (;;) {
                int32_t count1 = 0, count2 = 0;
                bool fin = false;
                do {
                    // On a tie run 2 is taken, because filling from the right must put its
                    // elements after the equal ones of run 1.
                    if (Comparer(*c2, *c1) < 0) {
                        *dest-- = std::move(*c1--);
                        ++count1;
                        count2 = 0;
                        if (--len1 == 0) {
                            fin = true;
                            break;
                        }
                    } else {
                        *dest-- = std::move(*c2--);
                        ++count2;
                        count1 = 0;
                        if (--len2 == 1) {
                            fin = true;
                            break;
                        }
                    }
                } while ((count1 | count2) < minGallop);
                if (fin) break;
                do {
                    // The place found splits run 1; the elements from there on are strictly
                    // greater than the current one of run 2 and move as a block.
                    count1 = len1 - GallopDroite(*c2, FA, ABase1, len1, len1 - 1);
                    if (count1 != 0) {
                        dest -= count1;
                        c1 -= count1;
                        len1 -= count1;
                        // Source and target overlap with the target to the right, hence the copy
                        // from the end.
                        std::move_backward(c1 + 1, c1 + 1 + count1, dest + 1 + count1);
                        if (len1 == 0) {
                            fin = true;
                            break;
                        }
                    }
                    *dest-- = std::move(*c2--);
                    if (--len2 == 1) {
                        fin = true;
                        break;
                    }
                    // Counts the elements at the tail of run 2 that are not below the current one
                    // of run 1, ties included.
                    count2 = len2 - GallopGauche(*c1, tmp, 0, len2, len2 - 1);
                    if (count2 != 0) {
                        dest -= count2;
                        c2 -= count2;
                        len2 -= count2;
                        // A forward move suffices here, as the buffer and the array do not
                        // overlap.
                        std::move(c2 + 1, c2 + 1 + count2, dest + 1);
                        if (len2 <= 1) {
                            fin = true;
                            break;
                        }
                    }
                    *dest-- = std::move(*c1--);
                    if (--len1 == 0) {
                        fin = true;
                        break;
                    }
                    --minGallop;
                } while (count1 >= DetailMergeSort::MinGallop ||
                         count2 >= DetailMergeSort::MinGallop);
                if (fin) break;
                if (minGallop < 0) minGallop = 0;
                minGallop += 2;
            }
            FMinGallop = minGallop < 1 ? 1 : minGallop;
            if (len2 == 1) {
                dest -= len1;
                c1 -= len1;
                std::move_backward(c1 + 1, c1 + 1 + len1, dest + 1 + len1);
                *dest = std::move(*c2);
                len2 = 0;
            } else if (len2 == 0) {
                // Run 2 should keep its first element until the end, so an empty run 2 reveals an
                // inconsistent comparison.
                DetailMergeSort::LeverContratViole();
            }
        }

        // The built-in buffer is capped at 65536 bytes: elements of 1000 bytes get 65 places
        // instead of 256, and an element larger than the cap gets one.
        static constexpr int32_t TaillePile =
            sizeof(T) * 256 <= 65536 ? 256 : int32_t(65536 / sizeof(T) > 0 ? 65536 / sizeof(T) : 1);

        T *FA;
        C &FComparaison;
        // Carried from one merge to the next, so that the sort adapts to how clustered its data
        // is.
        int32_t FMinGallop = DetailMergeSort::MinGallop;
        T *FTas = nullptr;
        // Raw bytes aligned for T: no element exists here until a merge constructs one, so T needs
        // no default constructor.
        alignas(T) unsigned char FPile[TaillePile * sizeof(T)];
        T *FTampon = reinterpret_cast<T *>(FPile);
        int32_t FLongueurTampon = TaillePile;
        int32_t FNombreRuns = 0;
        // Run i starts at FBases[i] and holds FLongueurs[i] elements. Pending runs are contiguous,
        // each starting where the previous one ends.
        int32_t FBases[DetailMergeSort::CapacitePileRuns];
        int32_t FLongueurs[DetailMergeSort::CapacitePileRuns];
    };
};
